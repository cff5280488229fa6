#include "report/report_text.h"
#include "report/whole_file.h"

namespace tavrel {

std::optional<Diagnostic> WriteReportFile(const std::string& text, const std::string& path)
{
    return WriteWholeFile(path, text, "the report");
}

} // namespace tavrel
