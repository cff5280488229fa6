#pragma once

#include <QDialog>

namespace tavrel::app {

/// The about box: the icon, the program's name and version, and "확인".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace tavrel::app
