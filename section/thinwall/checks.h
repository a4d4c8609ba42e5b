// The rules of thin-walled sections as pure functions. Each returns the first rule that is broken.
#pragma once

#include "section/thinwall/messages.h"
#include "section/thinwall/thin_section.h"

#include <optional>

namespace vx {

/// A broken rule.
struct ThinComplaint {
    ThinMessage message;
    /// The plate, row or hole (from 0) at which input resumes; their count for the empty line below them.
    std::optional<std::size_t> index;

    bool operator==(const ThinComplaint&) const = default;
};

/// Whether a plate has been given a width and a thickness.
bool hasSize(const ThinElement& plate);

/// The width just typed: above 0, and with room for the plate's holes.
std::optional<ThinMessage> checkWidth(const ThinElement& plate);

/// The thickness just typed: above 0, and below the width.
std::optional<ThinMessage> checkThickness(const ThinElement& plate);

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

/// Every rule for the section's kind, in the order in which the input program applies them.
std::optional<ThinComplaint> checkThinSection(const ThinSection& section);

} // namespace vx
