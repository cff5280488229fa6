#include "report/limb.h"

#include "knowledge/text.h"

namespace tavrel {

namespace {

constexpr Limb limbs[] = {Limb::upper, Limb::lower};

} // namespace

std::string_view ShippedKnowledgeBaseFile(Limb limb)
{
    switch (limb) {
    case Limb::upper:
        return "brachial-plexus.txt";
    case Limb::lower:
        return "lumbosacral-plexus.txt";
    }
    return {};
}

std::optional<Limb> ShippedLimbOf(std::string_view fileName)
{
    for (const Limb limb : limbs) {
        if (fileName == ShippedKnowledgeBaseFile(limb))
            return limb;
    }
    return std::nullopt;
}

std::string_view LimbText(Limb limb)
{
    switch (limb) {
    case Limb::upper:
        return "upper";
    case Limb::lower:
        return "lower";
    }
    return {};
}

std::optional<Limb> LimbNamed(std::string_view name)
{
    for (const Limb limb : limbs) {
        if (AsciiUpper(name) == AsciiUpper(LimbText(limb)))
            return limb;
    }
    return std::nullopt;
}

} // namespace tavrel
