#include "app/template_layout.h"

#include <QWidget>

namespace tavrel::app {

TemplateLayout::TemplateLayout(QSize templateSize, QSize mostShrink, QWidget* parent)
    : QLayout(parent)
    , templateSize_(templateSize)
    , mostShrink_(mostShrink)
{
    setContentsMargins(0, 0, 0, 0);
}

TemplateLayout::~TemplateLayout()
{
    for (const Entry& entry : entries_)
        delete entry.item;
}

void TemplateLayout::Place(QWidget* control, QRect templateRect, Resizing resizing)
{
    addChildWidget(control);
    entries_.append({new QWidgetItem(control), templateRect, resizing});
    control->setGeometry(templateRect);
    invalidate();
}

QRect TemplateLayout::Follow(QRect templateRect, Resizing resizing, QSize size) const
{
    const QSize change = size - templateSize_;
    QRect placed = templateRect;
    if (resizing.moveDown)
        placed.translate(0, change.height());
    if (resizing.growWidth)
        placed.setWidth(templateRect.width() + change.width());
    if (resizing.growHeight)
        placed.setHeight(templateRect.height() + change.height());
    return placed;
}

QSize TemplateLayout::minimumSize() const
{
    QSize least = templateSize_ - mostShrink_;
    for (const Entry& entry : entries_) {
        const QWidget* control = entry.item->widget();
        if (!control || !(entry.resizing.growWidth || entry.resizing.growHeight))
            continue;
        const QSize room = Follow(entry.templateRect, entry.resizing, least).size();
        const QSize lacking = (control->minimumSize() - room).expandedTo({0, 0});
        least += QSize(entry.resizing.growWidth ? lacking.width() : 0,
            entry.resizing.growHeight ? lacking.height() : 0);
    }
    return least;
}

void TemplateLayout::addItem(QLayoutItem* item)
{
    // Controls come in through Place(), which knows their template rectangle.
    entries_.append({item, item->geometry(), {}});
}

int TemplateLayout::count() const
{
    return static_cast<int>(entries_.size());
}

QLayoutItem* TemplateLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_.at(index).item : nullptr;
}

QLayoutItem* TemplateLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size())
        return nullptr;
    return entries_.takeAt(index).item;
}

void TemplateLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Set on the widgets themselves: a layout item would bend them to their size hints.
    for (const Entry& entry : entries_) {
        const QRect placed = Follow(entry.templateRect, entry.resizing, rect.size());
        if (QWidget* control = entry.item->widget())
            control->setGeometry(placed.translated(rect.topLeft()));
    }
}

} // namespace tavrel::app
