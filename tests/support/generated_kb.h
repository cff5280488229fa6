#pragma once

#include <string>

namespace tavrel::testing {

/// The shape of a generated knowledge base. Nerves are named after the five main nerves of the
/// limb first, then numbered side branches, so that every generated file lays out.
struct KbShape {
    int muscles = 100;
    int nerves = 10;
    int cords = 3;
    int trunks = 3;
    int segments = 5;
    int rowsPerMuscle = 1;
};

/// A well-formed knowledge base of that shape, deterministic for a given shape. Generated names
/// are in capitals, so that "MUSCLE 3" or "CORD 1" never reads as a column tag.
std::string GenerateKnowledgeBase(const KbShape& shape);

} // namespace tavrel::testing
