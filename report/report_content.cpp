#include "report/report_content.h"

namespace tavrel {

std::string_view ReportTitle(const ReportContent& content)
{
    if (!content.limb)
        return reportTitle;
    switch (*content.limb) {
    case Limb::upper:
        return reportTitle;
    case Limb::lower:
        return lowerLimbReportTitle;
    }
    return reportTitle;
}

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

std::string FooterText(const ReportContent& content)
{
    return "Knowledge base " + content.knowledgeBaseName + ", fingerprint "
        + content.knowledgeBaseFingerprint + ". " + std::string(interpretationNote);
}

std::string_view ReportDateLabel(const ReportContent& content)
{
    return content.wholeStudy ? "Report made" : "Date";
}

} // namespace tavrel
