#pragma once

#include "cli/json_output.h"
#include "diagnosis/lesion_sites.h"

namespace tavrel::cli {

/// The Diagnosis as `tavrel-cli diagnose --json` prints it: both lists and both texts.
Json DiagnosisJson(const LesionSites& sites);

} // namespace tavrel::cli
