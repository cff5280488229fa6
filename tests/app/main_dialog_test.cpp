// The main dialog as it starts: its size, its controls' order, its menu and the about box.
#include "app/about_dialog.h"
#include "app/diagram_frame.h"
#include "app/dialog_units.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class MainDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithCaptionAndTemplateSize();
    void tabOrderFollowsTheTemplate();
    void startsEmptyWithNormalChosenAndFocusOnLoad();
    void noPushButtonIsADefault();
    void contextMenuEndsWithTheHelpAndAboutItems();
    void aboutBoxOpensFromItsItem();
};

namespace {

QRect Pixels(int x, int y, int width, int height)
{
    return DialogUnitsToPixels(MeasureBaseUnits(DialogFont()), x, y, width, height);
}

} // namespace

void MainDialogTest::startsWithCaptionAndTemplateSize()
{
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QString("Kestova"));
    QCOMPARE(dialog.size(), Pixels(0, 0, 663, 423).size());
    // The frame the command-line tool lays diagrams out in is the window's own.
    const QSize frame = Control<QWidget>(dialog, kPictureFrame)->size();
    QCOMPARE(frame, QSize(tavrel::normalPictureFrame.right, tavrel::normalPictureFrame.bottom));
    // Resizable, down to a size that still shows every control.
    QVERIFY(dialog.minimumSize().width() < dialog.width());
    QVERIFY(dialog.minimumSize().height() < dialog.height());
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog.windowIcon().pixmap(48, 48).isNull());
    QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
    QCOMPARE(QFontInfo(dialog.font()).pointSize(), 9);
}

void MainDialogTest::tabOrderFollowsTheTemplate()
{
    MainDialog dialog;
    // The radio buttons are no tab stops; their access keys choose them.
    const QList<int> expected{1000, 1017, 1022, 1023, 1002, 1003};
    QList<int> order;
    QWidget* widget = Control<QWidget>(dialog, kLoadButton);
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->isHidden())
            order << widget->objectName().mid(QString("control").size()).toInt();
        widget = widget->nextInFocusChain();
    } while (widget != Control<QWidget>(dialog, kLoadButton) && order.size() <= expected.size());
    QCOMPARE(order, expected);
    QCOMPARE(Control<QWidget>(dialog, kPictureFrame)->focusPolicy(), Qt::NoFocus);
}

void MainDialogTest::startsEmptyWithNormalChosenAndFocusOnLoad()
{
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(Control<QRadioButton>(dialog, kNormalRadio)->isChecked());
    QVERIFY(!Control<QRadioButton>(dialog, kAbnormalRadio)->isChecked());
    QCOMPARE(Control<QListWidget>(dialog, kNormalList)->count(), 0);
    QCOMPARE(Control<QListWidget>(dialog, kAbnormalList)->count(), 0);
    QCOMPARE(Control<QLabel>(dialog, kImpressionText)->text(), QString());
    QCOMPARE(Control<QLabel>(dialog, kOthersText)->text(), QString());
    QCOMPARE(dialog.focusWidget(), Control<QWidget>(dialog, kLoadButton));
    QVERIFY(!dialog.Diagram().built);

    // The empty frame shows its black edge and nothing else.
    const QImage frame = Control<QWidget>(dialog, kPictureFrame)->grab().toImage();
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::black));
    const QColor inside = frame.pixelColor(frame.width() / 2, frame.height() / 2);
    for (int y = 1; y < frame.height() - 1; y += 7)
        for (int x = 1; x < frame.width() - 1; x += 7)
            QCOMPARE(frame.pixelColor(x, y), inside);
}

void MainDialogTest::noPushButtonIsADefault()
{
    MainDialog dialog;
    for (const int id : {kLoadButton, kDiagnosisButton, kDeleteButton, kClearButton}) {
        auto* button = Control<QPushButton>(dialog, id);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void MainDialogTest::contextMenuEndsWithTheHelpAndAboutItems()
{
    MainDialog dialog;
    const QList<QAction*> actions = dialog.WindowMenu()->actions();
    QVERIFY(actions.size() >= 3);
    QVERIFY(actions.at(actions.size() - 3)->isSeparator());
    QCOMPARE(actions.at(actions.size() - 2)->objectName(), QString("helpAction"));
    QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(actions.last()->text(), QString("Tavrel 정보(&A)..."));
    QVERIFY(actions.last()->shortcut().isEmpty());
}

// F1 opens the help; the about box has its own item, the window menu's last.
void MainDialogTest::aboutBoxOpensFromItsItem()
{
    MainDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString caption;
    QString version;
    QString okText;
    bool okIsDefault = false;
    bool hasIcon = false;
    QSize size;
    WhenModalShows([&](QWidget& modal) {
        auto* about = qobject_cast<AboutDialog*>(&modal);
        if (!about)
            return;
        caption = about->windowTitle();
        version = about->findChild<QLabel*>("aboutVersion")->text();
        auto* ok = about->findChild<QPushButton*>("aboutOk");
        okText = ok->text();
        okIsDefault = ok->isDefault();
        hasIcon = !about->findChild<QLabel*>("aboutIcon")->pixmap().isNull();
        size = about->size();
        ok->click();
    });
    dialog.WindowMenu()->actions().last()->trigger();
    QCOMPARE(caption, QString("Tavrel 정보"));
    QCOMPARE(version, QString("Tavrel, 버전 1.0"));
    QCOMPARE(okText, QString("확인"));
    QCOMPARE(size, Pixels(0, 0, 170, 62).size());
    QVERIFY(okIsDefault);
    QVERIFY(hasIcon);
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(MainDialogTest)
#include "main_dialog_test.moc"
