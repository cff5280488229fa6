#include "knowledge/knowledge_base_source.h"

#include "knowledge/fingerprint.h"
#include "knowledge/line_reader.h"
#include "knowledge/normalise_name.h"
#include "knowledge/stream_size.h"

#include <optional>

namespace tavrel {

bool ReadKnowledgeBaseSource(std::istream& in, std::uint64_t sizeLimit, KnowledgeBaseSource& source)
{
    std::optional<std::uint64_t> size = BytesLeftIn(in);
    if (size && *size > sizeLimit)
        return false;
    Fingerprint fingerprint;
    LineReader lines(in, sizeLimit, 1 << 16, &fingerprint);
    std::string_view line;
    std::string description;
    if (lines.ReadLine(line) && line == headerTag && lines.ReadLine(line))
        description = TrimBlanks(line);
    lines.SkipToEnd();
    if (lines.PassedLimit())
        return false;
    source = {fingerprint.Hex(), std::move(description)};
    return true;
}

} // namespace tavrel
