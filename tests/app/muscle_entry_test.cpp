// The keyboard entry field: what it offers as a name or label is typed, and what Enter chooses.

#include "app/muscle_entry.h"
#include "app/resource_ids.h"
#include "knowledge/innervation_reader.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QSignalSpy>
#include <QTest>

using tavrel::app::MuscleEntry;
using namespace tavrel::app;
using namespace tavrel::app::testing;

class MuscleEntryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void enterChoosesTheBestOffer_data();
    void enterChoosesTheBestOffer();
    void arrowKeysChooseAnotherOffer();
    void withoutATableNothingIsChosen();
    void windowAddsTheTypedMuscleToTheChosenListOnce();

private:
    tavrel::InnervationTable table_;
};

void MuscleEntryTest::initTestCase()
{
    QVERIFY(
        !tavrel::ReadInnervationFile(table_, std::string(TAVREL_KB_DIR "/brachial-plexus.txt")));
}

void MuscleEntryTest::enterChoosesTheBestOffer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a label") << "apb"
                             << "ABDUCTOR POLLICIS BREVIS";
    QTest::newRow("the starts of words") << "first dors"
                                         << "FIRST DORSAL INTEROSSEOUS";
    QTest::newRow("a name in another case") << "Triceps"
                                            << "TRICEPS";
}

void MuscleEntryTest::enterChoosesTheBestOffer()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    MuscleEntry entry;
    entry.SetTable(&table_);
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QSignalSpy spy(&entry, &MuscleEntry::muscleChosen);
    QTest::keyClicks(&entry, typed);
    QTest::keyClick(&entry, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toString(), chosen);
    QVERIFY(entry.text().isEmpty());
}

void MuscleEntryTest::arrowKeysChooseAnotherOffer()
{
    MuscleEntry entry;
    entry.SetTable(&table_);
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    QSignalSpy spy(&entry, &MuscleEntry::muscleChosen);
    QTest::keyClicks(&entry, "fdp");
    QAbstractItemView* popup = entry.findChild<QCompleter*>()->popup();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->model()->rowCount(), 2);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toString(), "FLEXOR DIGITORUM PROFUNDUS RING AND LITTLE");
}

void MuscleEntryTest::withoutATableNothingIsChosen()
{
    MuscleEntry entry;
    QSignalSpy spy(&entry, &MuscleEntry::muscleChosen);
    QTest::keyClicks(&entry, "apb");
    QTest::keyClick(&entry, Qt::Key_Return);
    QCOMPARE(spy.count(), 0);
}

// In the window, Ctrl+F takes the keyboard to the field, and what it chooses goes to the chosen
// list as a double-click would: once.
void MuscleEntryTest::windowAddsTheTypedMuscleToTheChosenListOnce()
{
    UseEmptySettings();
    LoadedWindow loaded;
    Click(loaded.dialog, kAbnormalRadio);
    QTest::keyClick(&loaded.window, Qt::Key_F, Qt::ControlModifier);
    auto* entry = loaded.window.findChild<MuscleEntry*>("muscleEntry");
    QVERIFY(entry && entry->hasFocus());
    for (int time = 0; time < 2; ++time) {
        QTest::keyClicks(entry, "bic");
        QTest::keyClick(entry, Qt::Key_Return);
    }
    QCOMPARE(Entries(*Control<QListWidget>(loaded.dialog, kAbnormalList)), QStringList{"BICEPS"});
}

QTEST_MAIN(MuscleEntryTest)
#include "muscle_entry_test.moc"
