#pragma once

#include <QDialog>

namespace tavrel::app {

/// The about box: the icon, the program's name and version, and "확인".
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace tavrel::app
