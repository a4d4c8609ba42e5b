// Which plates meet where, and whether their material encloses a cell.
#pragma once

#include "kernel/model.h"

namespace vx::kernel {

/// The plates as a graph whose joints are their coinciding ends.
struct PlateNetwork {
    explicit PlateNetwork(const Plates& plates);

    /// Whether all plates hang together, without a loop.
    bool isTree() const;

    /// The end, 0 or 1, with which `plate` lies at `joint`.
    int endAt(std::size_t plate, std::size_t joint) const { return jointsOf[plate][0] == joint ? 0 : 1; }

    std::vector<std::array<std::size_t, 2>> jointsOf; ///< per plate, for its two ends
    std::vector<std::vector<std::size_t>> platesAt;   ///< per joint, in the order of the plates
};

/// A quick test that is false only for plates which cannot touch.
inline bool mayTouch(const CentrePlate& a, const CentrePlate& b) {
    const Point offset = a.centre() - b.centre();
    const double reach = (a.width + a.thickness + b.width + b.thickness) / 2 + tolerance;
    return dot(offset, offset) <= reach * reach;
}

/// Whether the rectangles of the plates surround any empty space.
bool enclosesVoid(const Plates& plates);

} // namespace vx::kernel
