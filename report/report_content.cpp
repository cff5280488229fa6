#include "report/report_content.h"

namespace tavrel {

std::string_view FindingText(Finding finding)
{
    switch (finding) {
    case Finding::normal:
        return "normal";
    case Finding::abnormal:
        return "abnormal";
    case Finding::normalAndAbnormal:
        return "normal and abnormal";
    }
    return {};
}

} // namespace tavrel
