#pragma once

#include "knowledge/innervation_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrel {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

/// What the label font is; the painting layer turns it into a real font.
struct FontSpec {
    std::string face = "Arial";
    std::int32_t height = 12; ///< cell height in pixels (ascent plus descent), not the em size
    std::int32_t weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

/// The lines that reach a node from the muscle side for one key (a segment).
struct LineBundle {
    std::int32_t key = 0;
    std::int32_t weight = 0;
    std::vector<std::int32_t> members;
    friend bool operator==(const LineBundle&, const LineBundle&) = default;
};

/// One box of the diagram: a muscle (level 0) or a value of a later column.
struct DiagramNode {
    std::string name;
    std::string annotation;
    std::int32_t anchorX = 0;
    std::int32_t anchorY = 0;
    std::int32_t labelCentreX = 0;
    std::int32_t labelCentreY = 0;
    std::int32_t boxLeft = 0;
    std::int32_t boxTop = 0;
    std::int32_t boxRight = 0;
    std::int32_t boxBottom = 0;
    std::int32_t labelLeft = 0;
    std::int32_t labelTop = 0;
    std::int32_t labelRight = 0;
    std::int32_t labelBottom = 0;
    std::vector<std::int32_t> muscles;
    std::vector<std::int32_t> branches;
    bool isBranch = false;
    std::vector<LineBundle> bundles;
    std::int32_t paintOffset = 0; ///< the painter's scratch
    std::int32_t weight = 0;
    friend bool operator==(const DiagramNode&, const DiagramNode&) = default;
};

struct FrameRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

/// The window's picture frame at its normal size: 649 × 287 dialog units, with the base units
/// of 7 × 14 pixels that the window measures from its 9-point dialog font. Whatever lays out a
/// diagram without the window (the command-line tool, tests, fuzzers) uses this frame.
inline constexpr FrameRect normalPictureFrame{0, 0, 1135, 502};

/// The seven segment colours: red, green, blue, yellow, magenta, cyan, white.
std::vector<Colour> StandardColours();

/// The innervation diagram: levels of nodes (muscles, nerves, cords, trunks, segments), the
/// bundles of lines between them and the pixel geometry of every node.
struct PlexusDiagram {
    std::vector<InnervationRow> rows;
    std::vector<HeaderColumn> columns;
    std::vector<std::string> columnValues;
    std::vector<Colour> colours = StandardColours(); ///< indexed by a bundle's segment position
    std::vector<std::int32_t> columnStarts;
    FontSpec font;
    FrameRect frameRect;
    std::int32_t interosseousNode = -1;
    bool built = false;
    std::int32_t frameHeight = 0;
    std::int32_t frameWidth = 0;
    std::int32_t fontHeight = 12;
    std::int32_t penWidth = 1;
    std::vector<DiagramNode> nodes;

    /// The node at `index`, which must be a valid node index.
    const DiagramNode& Node(std::int32_t index) const;
    DiagramNode& Node(std::int32_t index);

    std::int32_t MuscleCount() const;
    std::int32_t LevelCount() const;
    std::int32_t LevelBegin(std::int32_t level) const;
    std::int32_t LevelEnd(std::int32_t level) const;
    /// Node index of the muscle `name`; -1 when absent.
    std::int32_t FindMuscle(const std::string& name) const;
    /// Position of `node`'s bundle with `key`; the number of its bundles when there is none.
    std::int32_t FindBundle(std::int32_t node, std::int32_t key) const;
    /// First level-1 node named `name`; `LevelEnd(1)` when there is none.
    std::int32_t FindLevel1Node(const std::string& name) const;
    /// Node of the row's last flagged value; `MuscleCount() - 1` for a row that flags nothing.
    std::int32_t RowKey(std::int32_t row) const;
};

} // namespace tavrel
