#include "app/diagram_frame.h"

#include "render/label_walk.h"
#include "render/legible_frame.h"
#include "render/paint_diagram.h"
#include "render/qt_canvas.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>

namespace tavrel::app {

namespace {

const char* const kFrameDescription
    = "Double-click a muscle label to add the muscle to the chosen list; or press F6, walk the "
      "labels with the arrow keys and press Space.";

std::optional<WalkDirection> WalkDirectionOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return WalkDirection::left;
    case Qt::Key_Right:
        return WalkDirection::right;
    case Qt::Key_Up:
        return WalkDirection::up;
    case Qt::Key_Down:
        return WalkDirection::down;
    default:
        return std::nullopt;
    }
}

} // namespace

DiagramFrame::DiagramFrame(const PlexusDiagram& diagram, QSize preferredSize, QWidget* parent)
    : QWidget(parent)
    , diagram_(diagram)
    , preferredSize_(preferredSize)
{
    // No tab stop and no focus on a click, as the dialog has always been; F6 brings the
    // keyboard here on purpose.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName("Innervation diagram");
    setAccessibleDescription(kFrameDescription);
    auto* reach = new QShortcut(QKeySequence(Qt::Key_F6), this);
    reach->setContext(Qt::WindowShortcut);
    connect(reach, &QShortcut::activated, this, [this] { setFocus(Qt::ShortcutFocusReason); });
}

void DiagramFrame::SetOverlay(FindingsOverlay overlay)
{
    if (overlay == overlay_)
        return;
    overlay_ = std::move(overlay);
    update();
}

void DiagramFrame::SetOverlayShown(bool shown)
{
    if (shown == overlayShown_)
        return;
    overlayShown_ = shown;
    update();
}

void DiagramFrame::SelectMuscle(const std::string& muscle)
{
    if (muscle == selectedMuscle_)
        return;
    selectedMuscle_ = muscle;
    update();
}

void DiagramFrame::KeepLabelsLegible(const InnervationTable& table, QSize smallest)
{
    const FrameRect designed{0, 0, preferredSize_.width(), preferredSize_.height()};
    const FrameRect legible = SmallestLegibleFrame(
        diagram_, table, designed, {0, 0, smallest.width(), smallest.height()});
    setMinimumSize(legible.Width(), legible.Height());
}

void DiagramFrame::PaintContent(Canvas& canvas) const
{
    if (!diagram_.built)
        return;
    PaintDiagram(diagram_, canvas);
    if (overlayShown_)
        PaintFindingsOverlay(diagram_, overlay_, canvas);
}

void DiagramFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // The black frame line runs along the edge; the diagram may draw over it.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QtCanvas canvas(painter);
    PaintContent(canvas);
    // Only while the frame has the keyboard: the picture is otherwise the plain one.
    PaintFocusMark(painter);
    const std::int32_t chosen = diagram_.graph.FindMuscle(selectedMuscle_);
    if (!diagram_.built || selectedMuscle_.empty() || chosen < 0)
        return;
    const Rect& box = diagram_.layout.Node(chosen).box;
    painter.setPen(QPen(QColor(0, 90, 255), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)));
}

std::int32_t DiagramFrame::MuscleCount() const
{
    if (!diagram_.built)
        return 0;
    return std::min(diagram_.graph.MuscleCount(),
        static_cast<std::int32_t>(
            std::min(diagram_.layout.nodes.size(), diagram_.graph.muscleNames.size())));
}

void DiagramFrame::MoveFocusMark(std::int32_t muscle)
{
    focusedMuscle_ = muscle;
    DescribeFocusedMuscle();
    update();
}

// The marked label's tooltip, which names the muscle and its supply, is what a screen reader
// reads for the frame while the mark is on it.
void DiagramFrame::DescribeFocusedMuscle()
{
    std::optional<std::string> text;
    if (focusedMuscle_ >= 0 && focusedMuscle_ < MuscleCount() && tooltipSource_) {
        const Point& centre = diagram_.layout.Node(focusedMuscle_).labelCentre;
        text = tooltipSource_(centre.x, centre.y);
    }
    setAccessibleDescription(text ? QString::fromStdString(*text) : QString(kFrameDescription));
}

void DiagramFrame::PaintFocusMark(QPainter& painter) const
{
    if (!hasFocus() || focusedMuscle_ < 0 || focusedMuscle_ >= MuscleCount())
        return;
    const Rect& label = diagram_.layout.Node(focusedMuscle_).label;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRect(QPoint(label.left - 2, label.top - 1), QPoint(label.right + 1, label.bottom)));
}

void DiagramFrame::keyPressEvent(QKeyEvent* event)
{
    const std::int32_t count = MuscleCount();
    if (const auto way = WalkDirectionOf(event->key()); way && count > 0) {
        const std::int32_t from = focusedMuscle_ < count ? focusedMuscle_ : -1;
        MoveFocusMark(NextLabel(diagram_.layout, count, from, *way));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && focusedMuscle_ >= 0 && focusedMuscle_ < count) {
        event->accept();
        emit muscleChosen(QString::fromStdString(
            diagram_.graph.muscleNames[static_cast<std::size_t>(focusedMuscle_)]));
        // The tooltip says in which list the muscle stands now.
        DescribeFocusedMuscle();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DiagramFrame::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (focusedMuscle_ < 0 || focusedMuscle_ >= MuscleCount())
        focusedMuscle_ = MuscleCount() > 0 ? 0 : -1;
    MoveFocusMark(focusedMuscle_);
}

void DiagramFrame::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool DiagramFrame::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    std::optional<std::string> text;
    if (tooltipSource_ && diagram_.built)
        text = tooltipSource_(help->pos().x(), help->pos().y());
    if (text)
        QToolTip::showText(help->globalPos(), QString::fromStdString(*text), this);
    else
        QToolTip::hideText();
    event->accept();
    return true;
}

} // namespace tavrel::app
