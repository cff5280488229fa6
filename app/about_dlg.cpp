#include "app/about_dlg.h"

#include "app/app_icon.h"
#include "app/dialog_units.h"

#include <QLabel>
#include <QPushButton>

namespace tavrel::app {

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("aboutDialog");
    setWindowTitle("Tavrel 정보");
    setWindowIcon(AppIcon());
    setFont(DialogFont());
    const DialogBaseUnits units = MeasureBaseUnits(font());
    setFixedSize(DialogUnitsToPixels(units, 170, 62));

    // A static icon takes the size of the icon it shows, whatever the template says.
    auto* icon = new QLabel(this);
    icon->setObjectName("aboutIcon");
    const QRect iconCell = DialogUnitsToPixels(units, 14, 14, 21, 20);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->setGeometry(iconCell.x(), iconCell.y(), 32, 32);

    auto* version = new QLabel(this);
    version->setObjectName("aboutVersion");
    version->setTextFormat(Qt::PlainText);
    version->setText("Tavrel, 버전 1.0");
    version->setGeometry(DialogUnitsToPixels(units, 42, 14, 114, 8));

    auto* ok = new QPushButton("확인", this);
    ok->setObjectName("aboutOk");
    ok->setDefault(true);
    ok->setGeometry(DialogUnitsToPixels(units, 113, 41, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

} // namespace tavrel::app
