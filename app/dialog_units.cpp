#include "app/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>

namespace tavrel::app {

namespace {

constexpr auto kShellDialogFamily = "MS Shell Dlg";
constexpr int kDialogPointSize = 9;

int HorizontalPixels(const DialogBaseUnits& units, int dialogUnits)
{
    return dialogUnits * units.width / 4;
}

int VerticalPixels(const DialogBaseUnits& units, int dialogUnits)
{
    return dialogUnits * units.height / 8;
}

} // namespace

QFont DialogFont()
{
    // The shell dialog family is a name, not a font: map it once to what this system has.
    if (QFont::substitutes(kShellDialogFamily).isEmpty())
        QFont::insertSubstitutions(kShellDialogFamily, {"Liberation Sans", "Arial", "NanumGothic"});
    QFont font(kShellDialogFamily, kDialogPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

DialogBaseUnits MeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters
        = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int width, int height)
{
    return {HorizontalPixels(units, x), VerticalPixels(units, y), HorizontalPixels(units, width),
        VerticalPixels(units, height)};
}

QSize DialogUnitsToPixels(const DialogBaseUnits& units, int width, int height)
{
    return {HorizontalPixels(units, width), VerticalPixels(units, height)};
}

} // namespace tavrel::app
