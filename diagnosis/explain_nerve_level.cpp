#include "diagnosis/explain_nerve_level.h"

namespace tavrel {

std::optional<NerveLevel> ReadNerveLevel(const std::vector<PointFindings>& points)
{
    std::size_t upper = points.size();
    while (upper > 0 && !points[upper - 1].normal)
        --upper;
    for (std::size_t lower = upper; lower < points.size(); ++lower) {
        if (points[lower].abnormal)
            return NerveLevel{static_cast<std::int32_t>(upper), static_cast<std::int32_t>(lower)};
    }
    return std::nullopt;
}

Outcome PredictOnNerve(const NerveLevel& level, std::int32_t point)
{
    if (point >= level.lower)
        return Outcome::abnormal;
    if (point < level.upper)
        return Outcome::normal;
    return Outcome::either;
}

} // namespace tavrel
