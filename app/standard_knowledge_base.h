#pragma once

#include "report/limb.h"

#include <QString>
#include <optional>

namespace tavrel::app {

using tavrel::Limb;

/// Where the standard knowledge base may lie: in the data directory of an installed program,
/// or in the source tree when the program runs from the directory it was built in.
struct KnowledgeBasePlaces {
    /// The installed data directory, relative to the directory of the program.
    QString installedDir;
    /// The directory the program is built in, and the source tree's knowledge bases.
    QString buildDir;
    QString sourceDir;
};

/// The places of this build of the program, as the build system configured them.
KnowledgeBasePlaces BuiltKnowledgeBasePlaces();

/// The limb that `name` ("upper" or "lower", in any case) names; nullopt for any other.
std::optional<Limb> LimbNamed(const QString& name);

/// The shipped knowledge base of `limb` for a program that lies in `programDir`: the installed
/// one first, then the source tree's if the program runs from its build directory. Empty when
/// neither holds the file, so that the window starts without a knowledge base.
QString FindStandardKnowledgeBase(const QString& programDir,
    const KnowledgeBasePlaces& places = BuiltKnowledgeBasePlaces(), Limb limb = Limb::upper);

/// The folder that holds the shipped knowledge bases for a program in `programDir`, found as
/// `FindStandardKnowledgeBase` finds the upper limb's; empty when there is none.
QString StandardKnowledgeBaseDir(
    const QString& programDir, const KnowledgeBasePlaces& places = BuiltKnowledgeBasePlaces());

} // namespace tavrel::app
