// Double-clicks on the shipped knowledge base's muscle labels in the smallest window allowed:
// each adds the muscle whose label was clicked and no other. Run on a large screen, and at
// twice the scale on a 1600 x 900 one.
#include "app/diagram_frame.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QRadioButton>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class PickingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void everyLabelAddsItsMuscleInTheSmallestWindow();
};

namespace {

// The middle of the rectangle the label is drawn in, in the frame's coordinates.
QPoint DrawnLabelCentre(const MainDialog& dialog, std::size_t muscle)
{
    const tavrel::Rect& label = dialog.Diagram().layout.nodes.at(muscle).label;
    return QRect(QPoint(label.left, label.top), QPoint(label.right - 1, label.bottom - 1)).center();
}

} // namespace

void PickingTest::everyLabelAddsItsMuscleInTheSmallestWindow()
{
    LoadedDialog window;
    QVERIFY(window.dialog.LoadKnowledgeBaseFile(TAVREL_KB_DIR "/brachial-plexus.txt"));
    window.dialog.resize(window.dialog.minimumSize());
    QTRY_COMPARE(window.dialog.size(), window.dialog.minimumSize());
    const auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    QCOMPARE(frame->size(), frame->minimumSize());
    QVERIFY(frame->height() < frame->sizeHint().height());

    QTest::mouseClick(Control<QRadioButton>(window.dialog, kAbnormalRadio), Qt::LeftButton);
    const auto& muscles = window.dialog.Table().columns.at(0).values;
    for (std::size_t m = 0; m < muscles.size(); ++m) {
        const QString muscle = QString::fromStdString(muscles[m]);
        const QPoint centre = DrawnLabelCentre(window.dialog, m);
        QVERIFY2(frame->rect().contains(centre), qPrintable(muscle));
        DoubleClickFrame(window.dialog, centre);
        const QStringList entries = Entries(window.List(kAbnormalList));
        QCOMPARE(entries.size(), static_cast<int>(m) + 1);
        QCOMPARE(entries.last(), muscle);
    }
}

QTEST_MAIN(PickingTest)
#include "picking_test.moc"
