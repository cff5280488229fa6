#pragma once

class QWidget;

namespace tavrel::app {

/// Gives each control and panel under `root` that this program names an accessible name and
/// description, from one table, so that a screen reader tells what each is for. Widgets that
/// describe themselves (the diagram frame) and Qt's own parts are left as they are.
void DescribeForAccessibility(QWidget& root);

} // namespace tavrel::app
