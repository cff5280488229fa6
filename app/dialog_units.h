#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace tavrel::app {

/// The pixel size of one horizontal (width) and one vertical (height) base unit of a font; a
/// dialog unit is a quarter of the first and an eighth of the second.
struct DialogBaseUnits {
    int width = 0;
    int height = 0;
};

/// The dialogs' own font: 9 point "MS Shell Dlg", which resolves to a sans font present here
/// (Liberation Sans, then NanumGothic for Korean).
QFont DialogFont();

/// Base units measured the classic way: the average width of the 52 Latin letters, rounded,
/// and the font's full line height.
DialogBaseUnits MeasureBaseUnits(const QFont& font);

/// Converts each of x, y, width and height from dialog units to pixels on its own.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int width, int height);
QSize DialogUnitsToPixels(const DialogBaseUnits& units, int width, int height);

} // namespace tavrel::app
