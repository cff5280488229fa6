// The findings overlay on the diagram frame and the labels' tooltips, checked through the
// recording canvas against the painter's own functions.
#include "app/diagram_frame.h"
#include "app/resource_ids.h"
#include "render/findings_overlay.h"
#include "render/paint_diagram.h"
#include "render/recording_canvas.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class OverlayTest : public QObject {
    Q_OBJECT
private slots:
    void overlayMarksTheFindings_data();
    void overlayMarksTheFindings();
    void switchedOffPaintsThePlainDiagram();
    void clearRemovesTheMarks();
    void labelShowsItsTooltip();
    void diagnosisOutlinesTheFirstCandidateGroup();
};

namespace {

std::vector<tavrel::Primitive> FramePrimitives(const MainDialog& dialog)
{
    tavrel::RecordingCanvas canvas;
    Control<DiagramFrame>(dialog, kPictureFrame)->PaintContent(canvas);
    return canvas.primitives;
}

std::vector<tavrel::Primitive> Painted(
    const MainDialog& dialog, const tavrel::FindingsOverlay& overlay)
{
    tavrel::RecordingCanvas canvas;
    tavrel::PaintDiagramWithFindings(dialog.Diagram(), overlay, canvas);
    return canvas.primitives;
}

std::vector<std::string> Names(const QStringList& names)
{
    std::vector<std::string> result;
    for (const QString& name : names)
        result.push_back(name.toStdString());
    return result;
}

QAction* OverlayAction(const MainDialog& dialog)
{
    return dialog.findChild<QAction*>("overlayAction");
}

} // namespace

void OverlayTest::overlayMarksTheFindings_data()
{
    QTest::addColumn<QStringList>("normal");
    QTest::addColumn<QStringList>("abnormal");
    QTest::newRow("normal") << QStringList{"BICEPS"} << QStringList{};
    QTest::newRow("abnormal") << QStringList{} << QStringList{"TRICEPS"};
    QTest::newRow("one in each list") << QStringList{"DELTOID"} << QStringList{"BICEPS"};
}

void OverlayTest::overlayMarksTheFindings()
{
    QFETCH(QStringList, normal);
    QFETCH(QStringList, abnormal);
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, normal);
    PickMuscles(window.dialog, kAbnormalRadio, abnormal);

    const auto painted = FramePrimitives(window.dialog);
    QVERIFY(painted != Painted(window.dialog, {}));
    tavrel::FindingsOverlay expected;
    expected.normal = Names(normal);
    expected.abnormal = Names(abnormal);
    QVERIFY(painted == Painted(window.dialog, expected));
}

void OverlayTest::switchedOffPaintsThePlainDiagram()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kNormalRadio, {"BICEPS"});
    PickMuscles(window.dialog, kAbnormalRadio, {"TRICEPS"});
    QAction* action = OverlayAction(window.dialog);
    QVERIFY(action && action->isChecked());

    action->trigger();
    tavrel::RecordingCanvas plain;
    tavrel::PaintDiagram(window.dialog.Diagram(), plain);
    QVERIFY(FramePrimitives(window.dialog) == plain.primitives);

    action->trigger();
    QVERIFY(FramePrimitives(window.dialog) != plain.primitives);
}

void OverlayTest::clearRemovesTheMarks()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"TRICEPS", "BICEPS"});
    window.Click(kClearButton);
    QVERIFY(FramePrimitives(window.dialog) == Painted(window.dialog, {}));
}

void OverlayTest::labelShowsItsTooltip()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"BRACHIALIS"});
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    const QPoint centre = LabelCentre(window.dialog, "BRACHIALIS");
    QHelpEvent help(QEvent::ToolTip, centre, frame->mapToGlobal(centre));
    QApplication::sendEvent(frame, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
        "BRACHIALIS\nPERIPHERAL NERVE: MUSCULOCUTANEOUS, RADIAL\nCORD: LATERAL, POSTERIOR\n"
        "TRUNK: UPPER\nSEGMENTS: C5, C6\nFinding: abnormal");
}

void OverlayTest::diagnosisOutlinesTheFirstCandidateGroup()
{
    LoadedDialog window;
    PickMuscles(window.dialog, kAbnormalRadio, {"BICEPS"});
    window.Click(kDiagnosisButton);

    const auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    const tavrel::FindingsOverlay& overlay = frame->Overlay();
    // The musculocutaneous nerve, the lateral cord, the upper trunk and the C5 and C6 roots
    // all explain the biceps alone.
    QCOMPARE(overlay.outlinedStructures.size(), 5u);
    QVERIFY(
        std::ranges::find(overlay.outlinedStructures, "UPPER") != overlay.outlinedStructures.end());
    const tavrel::LesionLevel aboveBiceps{"MUSCULOCUTANEOUS", "", "BICEPS"};
    QVERIFY(overlay.levels == std::vector{aboveBiceps});
    QVERIFY(FramePrimitives(window.dialog) == Painted(window.dialog, overlay));

    // New findings leave only the lists on the diagram.
    PickMuscles(window.dialog, kNormalRadio, {"DELTOID"});
    QVERIFY(frame->Overlay().outlinedStructures.empty() && frame->Overlay().levels.empty());
}

QTEST_MAIN(OverlayTest)
#include "overlay_test.moc"
