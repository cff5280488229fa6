#include "window_fixture.h"

#include "app/diagram_frame.h"
#include "app/resource_ids.h"

#include <QRadioButton>
#include <QTest>
#include <algorithm>

namespace tavrel::app::testing {

QString ExampleKnowledgeBase()
{
    return QStringLiteral(TAVREL_KB_DIR "/example.txt");
}

QString ControlName(int id)
{
    return ControlObjectName(id);
}

QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

QPoint LabelCentre(const CTavrelDlg& dialog, const QString& muscle)
{
    const auto& values = dialog.Table().columns.at(0).values;
    const auto found = std::find(values.begin(), values.end(), muscle.toStdString());
    const auto& node = dialog.Diagram().nodes.at(static_cast<std::size_t>(found - values.begin()));
    return {node.labelCentre.x, node.labelCentre.y};
}

void DoubleClickFrame(CTavrelDlg& dialog, QPoint point)
{
    QTest::mouseDClick(Control<DiagramFrame>(dialog, kPictureFrame), Qt::LeftButton, {}, point);
}

void PickMuscles(CTavrelDlg& dialog, int radioId, const QStringList& muscles)
{
    QTest::mouseClick(Control<QRadioButton>(dialog, radioId), Qt::LeftButton);
    for (const QString& muscle : muscles)
        DoubleClickFrame(dialog, LabelCentre(dialog, muscle));
}

} // namespace tavrel::app::testing
