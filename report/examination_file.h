#pragma once

#include "knowledge/diagnostic.h"
#include "knowledge/study_findings.h"
#include "report/examination_details.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/// The examiner's findings as saved to a small JSON document, with the knowledge base they
/// were recorded against:
///
///     {"format": "tavrel-examination", "version": 1,
///      "knowledgeBase": {"file": "brachial-plexus.txt", "fingerprint": "0123456789abcdef"},
///      "normal": ["BICEPS"], "abnormal": ["DELTOID", "TRICEPS"]}
///
/// Version 2 adds the needle grades, the sensory responses and the examination's details;
/// `docs/examination-file.md` describes both versions.
struct ExaminationFile {
    std::string knowledgeBaseFile; ///< the knowledge base's file name, without folders
    std::string knowledgeBaseFingerprint; ///< `FingerprintOf` its bytes
    std::vector<std::string> normalMuscles; ///< in the order the list holds them
    std::vector<std::string> abnormalMuscles;
    /// The grades of the lists' entries, one for each entry of `normalMuscles` and
    /// `abnormalMuscles`; empty when no entry of either list has grades.
    // Initialised here so that the lists alone still make a whole `ExaminationFile`.
    std::vector<NeedleGrades> normalGrades{};
    std::vector<NeedleGrades> abnormalGrades{};
    std::vector<SensoryFinding> sensory{}; ///< each response once, in the order recorded
    ExaminationDetails details{};
    friend bool operator==(const ExaminationFile&, const ExaminationFile&) = default;
};

/// The value of the document's "format" member.
inline constexpr std::string_view examinationFormat = "tavrel-examination";
/// The first document version: the two lists of muscle names.
inline constexpr int examinationVersion = 1;
/// The newest version, which this program reads and writes when the findings need it.
inline constexpr int examinationVersionWithDetails = 2;

/// The version `ExaminationJson` writes: 1 when the file holds only the lists of names, so that
/// such findings are saved exactly as before, 2 when it holds grades, sensory responses or
/// details.
int VersionNeeded(const ExaminationFile& examination);
/// Larger files are refused unread: a real examination file holds a few kilobytes.
inline constexpr std::size_t examinationFileLimit = 1024 * 1024;

/// The document's text in the version `VersionNeeded` gives, indented, ending in a line feed. A
/// byte that is not part of valid UTF-8 becomes U+FFFD, since a JSON text is UTF-8.
std::string ExaminationJson(const ExaminationFile& examination);

/// Why a document `ExaminationJson` gave is not saved: larger than `examinationFileLimit`, a
/// file the reader would refuse. Nothing when it can be saved.
std::optional<std::string> WhyDocumentCannotBeSaved(std::string_view text);

/// Writes `ExaminationJson` to `path` whole or not at all (`WriteWholeFile`); the error when
/// the file cannot be written, or when it would be larger than `examinationFileLimit`, so that
/// no file is saved that could not be opened again.
std::optional<Diagnostic> WriteExaminationFile(
    const ExaminationFile& examination, const std::string& path);

/// Reads an examination file from `in`. All or nothing: on success `examination` is replaced
/// and nullopt returned; a document that is not an examination file (not JSON, a member
/// missing or of the wrong type, a value out of its range, a version newer than this program's,
/// a binary or oversized file) is refused with an error that says where it is wrong, and
/// `examination` is left exactly as it was. Muscle and response names are normalised as the
/// knowledge base's are. `fileName` only names the file in messages. Reads without C++
/// exceptions, so that it behaves the same in a build without them.
std::optional<Diagnostic> ReadExaminationFile(
    ExaminationFile& examination, std::istream& in, const std::string& fileName);

/// Opens `path` and reads it as above; a file that cannot be opened is refused too.
std::optional<Diagnostic> ReadExaminationFile(
    ExaminationFile& examination, const std::string& path);

} // namespace tavrel
