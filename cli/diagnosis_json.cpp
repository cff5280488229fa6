#include "cli/diagnosis_json.h"

#include "diagnosis/result_text.h"

namespace tavrel::cli {

Json DiagnosisJson(const LesionSites& sites)
{
    Json document;
    document["impression"] = sites.impression;
    document["others"] = sites.others;
    document["impressionText"] = JoinResultText(sites.impression);
    document["othersText"] = JoinResultText(sites.others);
    return document;
}

} // namespace tavrel::cli
