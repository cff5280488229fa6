#pragma once

// The lesion localisation done the plain way, one step after the other: a linear scan of the
// records per name, integer involvement marks, a top count that starts at -9999 and a
// branch-level phrase ordered by repeated selection. Slow and obvious; the engine's texts are
// checked against it.

#include "knowledge/innervation_table.h"

#include <string>
#include <vector>

namespace tavrel::testing {

struct PlainSites {
    std::vector<std::string> impression;
    std::vector<std::string> others;
};

inline std::string PlainBranchLevelPhrase(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    std::vector<std::string> remaining = normalMuscles;
    remaining.insert(remaining.end(), abnormalMuscles.begin(), abnormalMuscles.end());
    std::vector<std::string> ordered;
    const std::size_t names = remaining.size();
    for (std::size_t round = 0; round < names; ++round) {
        std::int32_t best = -9999;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const std::int32_t index = table.MuscleIndexOf(remaining[i]);
            if (index >= best) {
                best = index;
                kept = i;
            }
        }
        ordered.push_back(remaining[kept]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    auto isNormal = [&](const std::string& name) {
        for (const std::string& normal : normalMuscles) {
            if (normal == name)
                return true;
        }
        return false;
    };
    std::string high;
    std::string low;
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        const bool currentNormal = isNormal(ordered[i]);
        const bool nextNormal = isNormal(ordered[i + 1]);
        if (!currentNormal && nextNormal) {
            high = ordered[i];
            low = ordered[i + 1];
        } else if (!currentNormal && !nextNormal) {
            low = ordered[i + 1];
            high.clear();
        } else if (currentNormal && !nextNormal) {
            return "";
        }
    }
    if (!high.empty() && !low.empty())
        return "between " + high + " and " + low;
    return "before " + low;
}

inline PlainSites PlainLocalise(const InnervationTable& table,
    const std::vector<std::string>& normalMuscles, const std::vector<std::string>& abnormalMuscles)
{
    const std::size_t k = table.columnValues.size();
    const std::size_t nerveCount = table.columns[1].values.size();
    std::vector<std::int32_t> involvement(k, 0);
    std::vector<std::int32_t> examinedCount(k, 0);
    auto pass = [&](const std::vector<std::string>& names, bool abnormal) {
        for (const std::string& name : names) {
            const std::int32_t index = table.MuscleIndexOf(name);
            if (index < 0)
                continue;
            const FlagList& flags = table.muscleRecords[static_cast<std::size_t>(index)].flags;
            for (std::size_t j = 0; j < k; ++j) {
                if (flags[j] != 0 && !abnormal)
                    involvement[j] = 1;
                if (flags[j] != 0 && abnormal && (j < nerveCount || involvement[j] != 1))
                    involvement[j] = -1;
                examinedCount[j] += flags[j];
            }
        }
    };
    pass(normalMuscles, false);
    pass(abnormalMuscles, true);

    std::int32_t topCount = -9999;
    for (std::size_t j = 0; j < k; ++j) {
        if (examinedCount[j] >= topCount && involvement[j] < 0)
            topCount = examinedCount[j];
    }
    PlainSites sites;
    for (std::size_t j = 0; j < k; ++j) {
        if (involvement[j] >= 0)
            continue;
        const std::string& value = table.columnValues[j];
        const std::string column = table.ColumnNameOf(value);
        const bool top = examinedCount[j] >= topCount;
        if (examinedCount[j] <= 1) {
            sites.others.push_back(value + " " + column);
        } else if (column == table.columns[1].name) {
            const std::string phrase
                = PlainBranchLevelPhrase(table, normalMuscles, abnormalMuscles);
            const std::string entry = value + " " + column + "(" + phrase + ")";
            (!phrase.empty() && top ? sites.impression : sites.others).push_back(entry);
        } else if (column == table.columns.back().name && top) {
            sites.impression.push_back(value + " radiculopathy");
        } else {
            (top ? sites.impression : sites.others).push_back(value + " " + column);
        }
    }
    return sites;
}

} // namespace tavrel::testing
