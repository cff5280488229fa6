#include "diagnosis/explain_nerve_level.h"

namespace tavrel {

NerveReading ReadNerveLevel(const std::vector<NerveSample>& sequence)
{
    std::size_t runStart = sequence.size();
    while (runStart > 0 && sequence[runStart - 1].abnormal)
        --runStart;
    NerveReading reading;
    if (runStart == sequence.size())
        return reading;
    NerveLevel level;
    level.firstAbnormal = sequence[runStart].muscle;
    if (runStart > 0)
        level.lastNormal = sequence[runStart - 1].muscle;
    reading.level = level;
    for (std::size_t i = runStart; i < sequence.size(); ++i)
        reading.explains.push_back(sequence[i].muscle);
    return reading;
}

Outcome PredictOnNerve(const NerveLevel& level, std::int32_t position)
{
    if (position >= level.firstAbnormal)
        return Outcome::abnormal;
    if (position <= level.lastNormal)
        return Outcome::normal;
    return Outcome::either;
}

} // namespace tavrel
