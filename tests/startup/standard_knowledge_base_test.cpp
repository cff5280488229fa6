#include "app/standard_knowledge_base.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using tavrel::app::FindStandardKnowledgeBase;
using tavrel::app::KnowledgeBasePlaces;

namespace {

enum class Found { Installed, Source, Nothing };

// A program directory and the places around it, laid out in a temporary directory:
// prefix/bin (an installed program), prefix/share/tavrel/kb, build/app and source/kb.
class Layout {
public:
    Layout(bool installed, bool inSource)
    {
        for (const char* dir : {"prefix/bin", "prefix/share/tavrel/kb", "build/app", "source/kb"})
            QDir(root_.path()).mkpath(dir);
        if (installed)
            Touch("prefix/share/tavrel/kb/brachial-plexus.txt");
        if (inSource)
            Touch("source/kb/brachial-plexus.txt");
    }

    // Canonical, as the paths that the search returns.
    QString Path(const QString& relative) const
    {
        return QDir(QFileInfo(root_.path()).canonicalFilePath()).filePath(relative);
    }

    KnowledgeBasePlaces Places() const
    {
        return {"../share/tavrel/kb", Path("build/app"), Path("source/kb")};
    }

private:
    void Touch(const QString& relative) const
    {
        QFile file(Path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir root_;
};

} // namespace

Q_DECLARE_METATYPE(Found)

class StandardKnowledgeBaseTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheFileOfItsPlace_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("inSource");
        QTest::addColumn<Found>("expected");

        QTest::newRow("installed program") << "prefix/bin" << true << true << Found::Installed;
        QTest::newRow("installed program without its data")
            << "prefix/bin" << false << true << Found::Nothing;
        QTest::newRow("program in its build directory")
            << "build/app" << false << true << Found::Source;
        QTest::newRow("build directory without the source's file")
            << "build/app" << false << false << Found::Nothing;
    }

    void findsTheFileOfItsPlace()
    {
        QFETCH(QString, programDir);
        QFETCH(bool, installed);
        QFETCH(bool, inSource);
        QFETCH(Found, expected);
        const Layout layout(installed, inSource);

        const QString found = FindStandardKnowledgeBase(layout.Path(programDir), layout.Places());

        switch (expected) {
        case Found::Installed:
            QCOMPARE(found, layout.Path("prefix/share/tavrel/kb/brachial-plexus.txt"));
            break;
        case Found::Source:
            QCOMPARE(found, layout.Path("source/kb/brachial-plexus.txt"));
            break;
        case Found::Nothing:
            QVERIFY2(found.isEmpty(), qPrintable(found));
            break;
        }
    }

    // The program of this build, run where it was built, opens the source tree's file.
    void builtProgramFindsTheSourceTreesFile()
    {
        const QString expected
            = QFileInfo(TAVREL_KB_DIR "/brachial-plexus.txt").canonicalFilePath();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(FindStandardKnowledgeBase(TAVREL_PROGRAM_DIR), expected);
    }

    // `--limb lower` opens the lumbosacral file beside the brachial one, and the Load dialog
    // starts in their folder.
    void builtProgramFindsTheLowerLimbsFileBesideIt()
    {
        const QString expected
            = QFileInfo(TAVREL_KB_DIR "/lumbosacral-plexus.txt").canonicalFilePath();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(FindStandardKnowledgeBase(TAVREL_PROGRAM_DIR,
                     tavrel::app::BuiltKnowledgeBasePlaces(), tavrel::app::Limb::lower),
            expected);
        QCOMPARE(tavrel::app::StandardKnowledgeBaseDir(TAVREL_PROGRAM_DIR),
            QFileInfo(expected).absolutePath());
    }

    void namesTheLimbs()
    {
        using tavrel::app::Limb;
        using tavrel::app::LimbNamed;
        QCOMPARE(LimbNamed("lower"), std::optional<Limb>(Limb::lower));
        QCOMPARE(LimbNamed("UPPER"), std::optional<Limb>(Limb::upper));
        QCOMPARE(LimbNamed("leg"), std::optional<Limb>());
        QCOMPARE(LimbNamed(""), std::optional<Limb>());
    }
};

QTEST_GUILESS_MAIN(StandardKnowledgeBaseTest)
#include "standard_knowledge_base_test.moc"
