#include "report/report_text.h"

#include <fstream>

namespace tavrel {

std::optional<Diagnostic> WriteReportFile(const std::string& text, const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out)
        return Diagnostic{path, 0, "cannot write the report"};
    return std::nullopt;
}

} // namespace tavrel
