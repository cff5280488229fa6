#pragma once

#include "diagnosis/explain.h"
#include "knowledge/innervation_table.h"
#include "knowledge/study_findings.h"

#include <string>
#include <vector>

/// What the tables of textbook patterns share: the shipped files read once, findings built
/// from names, and the explanation read back as names and lines.
namespace tavrel::testing {

using Names = std::vector<std::string>;

/// The shipped knowledge bases, read once; a warning or a refusal fails the test that reads it.
const InnervationTable& StandardTable();
const InnervationTable& LowerLimbTable();

/// The muscles as needle findings without grades.
std::vector<NeedleFinding> Needle(const Names& muscles);

/// The structures of `candidate`'s sites, as the file names them.
Names StructuresOf(const Explanation& explanation, const Candidate& candidate);

/// The structures of the candidates that tie with the first.
Names LeadingStructures(const Explanation& explanation);

/// The explanation as the report's lines, for a failure's message.
std::string Described(const InnervationTable& table, const Explanation& explanation);

} // namespace tavrel::testing
