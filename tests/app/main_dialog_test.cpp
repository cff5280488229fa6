// The main dialog as it starts: its controls, their geometry and order, its menu, the about
// box and the keys that close it.
#include "app/about_dlg.h"
#include "app/diagram_frame.h"
#include "app/dialog_units.h"
#include "app/resource_ids.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace tavrel::app;
using namespace tavrel::app::testing;

class MainDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithCaptionAndFixedSize();
    void controlsStandAtTheirDialogUnits_data();
    void controlsStandAtTheirDialogUnits();
    void groupBoxesStandAtTheirDialogUnits_data();
    void groupBoxesStandAtTheirDialogUnits();
    void tabOrderFollowsTheTemplate();
    void startsEmptyWithNormalChosenAndFocusOnLoad();
    void noPushButtonIsADefault();
    void contextMenuEndsWithTheAboutItem();
    void aboutItemShowsTheAboutBox();
    void keysCloseTheDialog_data();
    void keysCloseTheDialog();
};

namespace {

QRect Pixels(int x, int y, int width, int height)
{
    return DialogUnitsToPixels(MeasureBaseUnits(DialogFont()), x, y, width, height);
}

} // namespace

void MainDialogTest::startsWithCaptionAndFixedSize()
{
    CTavrelDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("Kestova"));
    const QSize size = Pixels(0, 0, 663, 423).size();
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dialog.windowIcon().pixmap(48, 48).isNull());
    QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
    QCOMPARE(QFontInfo(dialog.font()).pointSize(), 9);
}

void MainDialogTest::controlsStandAtTheirDialogUnits_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("dialogUnits");

    QTest::newRow("1000 Load") << 1000 << "QPushButton"
                               << "Load" << QRect(288, 310, 44, 19);
    QTest::newRow("1001 frame") << 1001 << "tavrel::app::DiagramFrame"
                                << "" << QRect(7, 7, 649, 287);
    QTest::newRow("1017 Diagnosis") << 1017 << "QPushButton"
                                    << "Diagnosis" << QRect(288, 336, 44, 18);
    QTest::newRow("1028 impression") << 1028 << "QLabel"
                                     << "" << QRect(356, 312, 292, 36);
    QTest::newRow("1020 others") << 1020 << "QLabel"
                                 << "" << QRect(356, 374, 292, 33);
    QTest::newRow("1022 normal list") << 1022 << "QListWidget"
                                      << "" << QRect(13, 324, 131, 84);
    QTest::newRow("1023 abnormal list") << 1023 << "QListWidget"
                                        << "" << QRect(153, 323, 128, 85);
    QTest::newRow("1025 normal radio") << 1025 << "QRadioButton"
                                       << "Normal Muscle" << QRect(15, 310, 58, 11);
    QTest::newRow("1026 abnormal radio") << 1026 << "QRadioButton"
                                         << "Abnormal Muscle" << QRect(155, 310, 69, 11);
    QTest::newRow("1002 Delete") << 1002 << "QPushButton"
                                 << "Delete" << QRect(288, 363, 44, 19);
    QTest::newRow("1003 Clear") << 1003 << "QPushButton"
                                << "Clear" << QRect(288, 388, 44, 19);
}

void MainDialogTest::controlsStandAtTheirDialogUnits()
{
    QFETCH(int, id);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, dialogUnits);

    CTavrelDlg dialog;
    auto* control = Control<QWidget>(dialog, id);
    QVERIFY(control);
    QCOMPARE(QString(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(),
        Pixels(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());
    }
}

void MainDialogTest::groupBoxesStandAtTheirDialogUnits_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("dialogUnits");
    QTest::newRow("Needle EMG") << "Needle EMG" << QRect(8, 300, 331, 113);
    QTest::newRow("IMPRESSION") << "IMPRESSION" << QRect(349, 300, 305, 57);
    QTest::newRow("Other possibilities") << "Other possibilities" << QRect(351, 363, 302, 49);
}

void MainDialogTest::groupBoxesStandAtTheirDialogUnits()
{
    QFETCH(QString, title);
    QFETCH(QRect, dialogUnits);
    CTavrelDlg dialog;
    const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>();
    const auto group = std::find_if(
        groups.begin(), groups.end(), [&](QGroupBox* box) { return box->title() == title; });
    QVERIFY(group != groups.end());
    QCOMPARE((*group)->geometry(),
        Pixels(dialogUnits.x(), dialogUnits.y(), dialogUnits.width(), dialogUnits.height()));
}

void MainDialogTest::tabOrderFollowsTheTemplate()
{
    CTavrelDlg dialog;
    const QList<int> expected{1000, 1017, 1022, 1023, 1025, 1026, 1002, 1003};
    QList<int> order;
    QWidget* widget = Control<QWidget>(dialog, kLoadButton);
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName().mid(QString("control").size()).toInt();
        widget = widget->nextInFocusChain();
    } while (widget != Control<QWidget>(dialog, kLoadButton) && order.size() <= expected.size());
    QCOMPARE(order, expected);
    QCOMPARE(Control<QWidget>(dialog, kPictureFrame)->focusPolicy(), Qt::NoFocus);
}

void MainDialogTest::startsEmptyWithNormalChosenAndFocusOnLoad()
{
    CTavrelDlg dialog;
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
    CTavrelDlg dialog;
    for (const int id : {kLoadButton, kDiagnosisButton, kDeleteButton, kClearButton}) {
        auto* button = Control<QPushButton>(dialog, id);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void MainDialogTest::contextMenuEndsWithTheAboutItem()
{
    CTavrelDlg dialog;
    const QList<QAction*> actions = dialog.WindowMenu()->actions();
    QVERIFY(actions.size() >= 2);
    QVERIFY(actions.at(actions.size() - 2)->isSeparator());
    QCOMPARE(actions.last()->text(), QString("Tavrel 정보(&A)..."));
}

void MainDialogTest::aboutItemShowsTheAboutBox()
{
    CTavrelDlg dialog;
    dialog.show();
    QString caption;
    QString version;
    QString okText;
    bool okIsDefault = false;
    bool hasIcon = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        if (!about)
            return;
        caption = about->windowTitle();
        version = about->findChild<QLabel*>("aboutVersion")->text();
        auto* ok = about->findChild<QPushButton*>("aboutOk");
        okText = ok->text();
        okIsDefault = ok->isDefault();
        hasIcon = !about->findChild<QLabel*>("aboutIcon")->pixmap().isNull();
        QCOMPARE(about->size(), Pixels(0, 0, 170, 62).size());
        ok->click();
    });
    dialog.WindowMenu()->actions().last()->trigger();
    QCOMPARE(caption, QString("Tavrel 정보"));
    QCOMPARE(version, QString("Tavrel, 버전 1.0"));
    QCOMPARE(okText, QString("확인"));
    QVERIFY(okIsDefault);
    QVERIFY(hasIcon);
    QVERIFY(dialog.isVisible());
}

void MainDialogTest::keysCloseTheDialog_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("result");
    QTest::newRow("Escape") << int(kLoadButton) << int(Qt::Key_Escape) << true
                            << int(QDialog::Rejected);
    QTest::newRow("Enter in the normal list")
        << int(kNormalList) << int(Qt::Key_Return) << true << int(QDialog::Accepted);
    QTest::newRow("Enter on a radio button")
        << int(kAbnormalRadio) << int(Qt::Key_Enter) << true << int(QDialog::Accepted);
    QTest::newRow("Enter on Clear presses Clear")
        << int(kClearButton) << int(Qt::Key_Return) << false << int(QDialog::Rejected);
}

void MainDialogTest::keysCloseTheDialog()
{
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(int, result);

    CTavrelDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* focus = Control<QWidget>(dialog, focusId);
    focus->setFocus();
    int presses = 0;
    if (auto* button = qobject_cast<QPushButton*>(focus))
        connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(presses, closes ? 0 : 1);
    if (closes)
        QCOMPARE(dialog.result(), result);
}

QTEST_MAIN(MainDialogTest)
#include "main_dialog_test.moc"
