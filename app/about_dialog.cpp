#include "app/about_dialog.h"

#include "app/app_icon.h"
#include "app/dialog_units.h"

#include <QLabel>
#include <QPushButton>
#include <QVersionNumber>

namespace tavrel::app {

namespace {

// The about box names the release by the first two numbers of the version: 1.0 for 1.0.0.1.
QString VersionText()
{
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(TAVREL_VERSION));
    return QStringLiteral("Tavrel, 버전 %1.%2")
        .arg(version.majorVersion())
        .arg(version.minorVersion());
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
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
    version->setText(VersionText());
    version->setGeometry(DialogUnitsToPixels(units, 42, 14, 114, 8));

    auto* ok = new QPushButton("확인", this);
    ok->setObjectName("aboutOk");
    ok->setDefault(true);
    ok->setGeometry(DialogUnitsToPixels(units, 113, 41, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

} // namespace tavrel::app
