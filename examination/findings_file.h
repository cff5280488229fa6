#pragma once

#include "examination/findings.h"
#include "report/examination_file.h"
#include "report/knowledge_base_identity.h"

namespace tavrel {

/// The examination file that saves `findings` with the knowledge base `identity` names.
ExaminationFile ExaminationFileOf(const Findings& findings, const KnowledgeBaseIdentity& identity);

/// The findings an examination file holds.
Findings FindingsOf(const ExaminationFile& examination);

} // namespace tavrel
