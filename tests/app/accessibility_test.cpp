// The window through Qt's accessibility interface: every control and panel has a name and a
// description, and the diagram's muscle labels can be walked and added from the keyboard.
#include "app/diagram_frame.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QDockWidget>
#include <QRadioButton>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { UseEmptySettings(); }
    void everyControlAndPanelHasANameAndADescription();
    void arrowKeysWalkTheLabelsAndSpaceAddsTheMarkedMuscle();
    void focusMarkShowsOnlyWhileTheDiagramHasTheKeyboard();
};

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(kind) : QString();
}

QString Description(QWidget* widget)
{
    return AccessibleText(widget, QAccessible::Description);
}

} // namespace

void AccessibilityTest::everyControlAndPanelHasANameAndADescription()
{
    LoadedWindow window;
    int described = 0;
    for (QWidget* widget : window.window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Qt's own parts (viewports, scroll bars, the dock's title buttons) describe themselves.
        if (name.isEmpty() || name.startsWith("qt_") || widget->isWindow())
            continue;
        QVERIFY2(!AccessibleText(widget, QAccessible::Name).isEmpty(), qPrintable(name));
        // Qt's interface of a dock widget gives its title alone; the description is its own.
        const QString description = qobject_cast<QDockWidget*>(widget) != nullptr
            ? widget->accessibleDescription()
            : Description(widget);
        QVERIFY2(!description.isEmpty(), qPrintable(name));
        ++described;
    }
    // The buttons, lists, radio buttons, results, groups, diagram, warnings and evidence.
    QVERIFY2(described >= 17, qPrintable(QString::number(described)));
}

void AccessibilityTest::arrowKeysWalkTheLabelsAndSpaceAddsTheMarkedMuscle()
{
    LoadedDialog window;
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    QTest::mouseClick(Control<QRadioButton>(window.dialog, kAbnormalRadio), Qt::LeftButton);
    QTest::keyClick(&window.dialog, Qt::Key_F6);
    QTRY_VERIFY(frame->hasFocus());
    // The mark starts on the first muscle, and the frame reads out its label's tooltip.
    QCOMPARE(frame->FocusedMuscle(), 0);
    const QString first = Description(frame);
    QVERIFY2(first.contains("DELTOID"), qPrintable(first));

    QTest::keyClick(frame, Qt::Key_Space);
    QCOMPARE(Entries(window.List(kAbnormalList)), QStringList{"DELTOID"});

    // Each arrow moves the mark to another label, whose tooltip becomes the description.
    QStringList added{"DELTOID"};
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
        const int before = frame->FocusedMuscle();
        QTest::keyClick(frame, key);
        const int after = frame->FocusedMuscle();
        if (after == before)
            continue;
        const QString muscle = QString::fromStdString(
            window.dialog.Table().columns.at(0).values.at(static_cast<std::size_t>(after)));
        QVERIFY2(Description(frame).contains(muscle), qPrintable(Description(frame)));
        QTest::keyClick(frame, Qt::Key_Space);
        added << muscle;
        QCOMPARE(Entries(window.List(kAbnormalList)), added);
    }
    QVERIFY2(added.size() > 2, "the arrows reached no other label");
}

void AccessibilityTest::focusMarkShowsOnlyWhileTheDiagramHasTheKeyboard()
{
    LoadedDialog window;
    auto* frame = Control<DiagramFrame>(window.dialog, kPictureFrame);
    const QImage plain = frame->grab().toImage();
    QTest::keyClick(&window.dialog, Qt::Key_F6);
    QTRY_VERIFY(frame->hasFocus());
    QVERIFY(frame->grab().toImage() != plain);
    Control<QWidget>(window.dialog, kLoadButton)->setFocus();
    QTRY_VERIFY(!frame->hasFocus());
    QCOMPARE(frame->grab().toImage(), plain);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
