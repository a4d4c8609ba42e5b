// The rules of thin-walled sections as pure functions. Each returns the first rule that is broken.
#pragma once

#include "section/thinwall/thin_section.h"

#include <optional>

namespace vx {

/// The numbered messages of the help base "dunsxv".
enum class ThinMessage {
    NotPositive = -1,
    NothingToDelete = -5,
    TableFull = -6,
    HoleLeavesProfile = -7,
    WidthCutsHole = -10,
    PlateWithoutSize = -11,
    HoleLeavesPlate = -16,
    HolesOverlap = -17,
    PlatesOverlap = -18,
    PlateApart = -19,
    PlateHasNoPicture = -21,
    NoSuchRow = -22,
    NothingToInsertBefore = -23,
    ProfileOverlaps = -25,
    NoPlates = -26,
    NoRows = -27,
    PlateTooThick = -28,
    TooFewPlates = -29,
    AllPlatesAlongY = -30,
    AllPlatesAlongZ = -31,
    TubeHoleTooWide = -32,
    HoleTooLarge = -35,
    NotOneBody = -36,
    PlateCutThrough = -37,
    NoLibrary = -99,
};

/// A broken rule.
struct ThinComplaint {
    ThinMessage message;
    /// The plate, row or hole (from 0) at which input resumes; their count for the empty line below them.
    std::optional<std::size_t> index;

    bool operator==(const ThinComplaint&) const = default;
};

/// Whether a plate is thinner than it is wide.
bool isSlender(double width, double thickness);

/// Whether two plates share an area.
bool Dun_stes_overlap(const ThinElement& first, const ThinElement& second);

/// Whether two plates share at least a point; a corner is enough.
bool Dun_stes_touch(const ThinElement& first, const ThinElement& second);

/// Whether one hole lies within its wall.
std::optional<ThinMessage> checkHolePlace(const ThinElement& element, const ThinHole& hole);

/// One hole against its element: size above 0, not too large, within its wall.
std::optional<ThinMessage> checkHole(const ThinElement& element, const ThinHole& hole);

/// All holes of an element, each alone and against each other. The index is the hole's.
std::optional<ThinComplaint> checkHoles(const ThinElement& element);

/// The plates of kind S. A plate that touches no other one gives no index.
std::optional<ThinComplaint> checkPlates(std::span<const ThinElement> plates);

/// The rows of kind G, first half: each plate alone, and the rules of kind S where all rows are plates.
std::optional<ThinComplaint> checkRowPlates(std::span<const ThinElement> rows);

/// The rows of kind G, second half: no two rows overlap, and all holes are sound.
std::optional<ThinComplaint> checkRowGeometry(std::span<const ThinElement> rows);

/// Whether the elements hang together.
bool formOneBody(std::span<const ThinElement> elements);

/// Every rule for the section's kind, in the order in which the input program applies them.
std::optional<ThinComplaint> checkThinSection(const ThinSection& section);

} // namespace vx
