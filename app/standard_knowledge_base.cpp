#include "app/standard_knowledge_base.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::app {

namespace {

constexpr auto kStandardFile = "brachial-plexus.txt";

QString ExistingFile(const QString& dir)
{
    const QFileInfo file(QDir(dir).filePath(kStandardFile));
    return file.isFile() ? file.canonicalFilePath() : QString();
}

bool SameDir(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

KnowledgeBasePlaces BuiltKnowledgeBasePlaces()
{
    return {TAVREL_INSTALLED_KB_DIR, TAVREL_BUILD_DIR, TAVREL_SOURCE_KB_DIR};
}

QString FindStandardKnowledgeBase(const QString& programDir, const KnowledgeBasePlaces& places)
{
    if (QString installed = ExistingFile(QDir(programDir).filePath(places.installedDir));
        !installed.isEmpty())
        return installed;
    // Only a program in its build directory may read the source tree: an installed one must
    // not pick up whatever happens to lie at the path it was built from.
    if (SameDir(programDir, places.buildDir))
        return ExistingFile(places.sourceDir);
    return {};
}

} // namespace tavrel::app
