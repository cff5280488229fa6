#pragma once

#include "knowledge/diagnostic.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrel {

/// Writes `bytes` to the file `path` whole or not at all, so that a failed save (a full disk, a
/// program killed midway) leaves the previous file as it was. The bytes go to a new file of a
/// unique name in the same folder, which replaces `path` only once it is written and closed.
/// The new file keeps the permissions of the file it replaces, or gets those of any new file;
/// a link is followed, and the file it names is replaced. A path that names something other
/// than a file (a pipe, a terminal) is written in place, as there is nothing to replace.
/// On failure nothing is left behind, and the error names `path`: "cannot write `what`: " and
/// the system's reason.
std::optional<Diagnostic> WriteWholeFile(
    const std::string& path, std::string_view bytes, std::string_view what);

} // namespace tavrel
