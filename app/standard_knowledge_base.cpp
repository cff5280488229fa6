#include "app/standard_knowledge_base.h"

#include <QDir>
#include <QFileInfo>

namespace tavrel::app {

namespace {

QString ExistingFile(const QString& dir, Limb limb)
{
    const QFileInfo file(
        QDir(dir).filePath(QUtf8StringView(ShippedKnowledgeBaseFile(limb)).toString()));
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

std::optional<Limb> LimbNamed(const QString& name)
{
    return tavrel::LimbNamed(name.toStdString());
}

QString FindStandardKnowledgeBase(
    const QString& programDir, const KnowledgeBasePlaces& places, Limb limb)
{
    if (QString installed = ExistingFile(QDir(programDir).filePath(places.installedDir), limb);
        !installed.isEmpty())
        return installed;
    // Only a program in its build directory may read the source tree: an installed one must
    // not pick up whatever happens to lie at the path it was built from.
    if (SameDir(programDir, places.buildDir))
        return ExistingFile(places.sourceDir, limb);
    return {};
}

QString StandardKnowledgeBaseDir(const QString& programDir, const KnowledgeBasePlaces& places)
{
    const QString file = FindStandardKnowledgeBase(programDir, places);
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

} // namespace tavrel::app
