#pragma once

#include <string>
#include <vector>

namespace tavrel::cli {

/// Exit codes of tavrel-cli, as its help states them.
enum ExitCode : int {
    exitDone = 0,
    exitRefused = 1,
    exitUsage = 2,
};

using Arguments = std::vector<std::string>;

/// Each command gets the arguments after its name and returns the exit code.
int RunCheck(const Arguments& arguments);
int RunDiagnose(const Arguments& arguments);
int RunInspect(const Arguments& arguments);
int RunRender(const Arguments& arguments);

} // namespace tavrel::cli
