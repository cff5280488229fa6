#pragma once

#include "knowledge/diagnostic.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tavrel {

/// The examiner's findings as saved to a small JSON document, with the knowledge base they
/// were recorded against:
///
///     {"format": "tavrel-examination", "version": 1,
///      "knowledgeBase": {"file": "brachial-plexus.txt", "fingerprint": "0123456789abcdef"},
///      "normal": ["BICEPS"], "abnormal": ["DELTOID", "TRICEPS"]}
struct ExaminationFile {
    std::string knowledgeBaseFile; ///< the knowledge base's file name, without folders
    std::string knowledgeBaseFingerprint; ///< `FingerprintOf` its bytes
    std::vector<std::string> normalMuscles; ///< in the order the list holds them
    std::vector<std::string> abnormalMuscles;
    friend bool operator==(const ExaminationFile&, const ExaminationFile&) = default;
};

/// The value of the document's "format" member.
inline constexpr std::string_view examinationFormat = "tavrel-examination";
/// The document version this program writes and reads.
inline constexpr int examinationVersion = 1;
/// Larger files are refused unread: a real examination file holds a few kilobytes.
inline constexpr std::size_t examinationFileLimit = 1024 * 1024;

/// The document's text, indented, ending in a line feed. A byte that is not part of valid
/// UTF-8 becomes U+FFFD, since a JSON text is UTF-8.
std::string ExaminationJson(const ExaminationFile& examination);

/// Writes `ExaminationJson` to `path` whole or not at all (`WriteWholeFile`); the error when
/// the file cannot be written.
std::optional<Diagnostic> WriteExaminationFile(
    const ExaminationFile& examination, const std::string& path);

/// Reads an examination file from `in`. All or nothing: on success `examination` is replaced
/// and nullopt returned; a document that is not an examination file (not JSON, a member
/// missing or of the wrong type, a binary or oversized file) is refused with an error that
/// says where it is wrong, and `examination` is left exactly as it was. Muscle names are
/// normalised as the knowledge base's are. `fileName` only names the file in messages.
std::optional<Diagnostic> ReadExaminationFile(
    ExaminationFile& examination, std::istream& in, const std::string& fileName);

/// Opens `path` and reads it as above; a file that cannot be opened is refused too.
std::optional<Diagnostic> ReadExaminationFile(
    ExaminationFile& examination, const std::string& path);

} // namespace tavrel
