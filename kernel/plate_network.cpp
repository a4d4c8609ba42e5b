// The graph of the centre lines, and the topology of the material around them.
#include "kernel/plate_network.h"

#include "base/connectivity.h"

#include <algorithm>

namespace vx::kernel {
namespace {

bool covers(const CentrePlate& plate, Point point) {
    const Point offset = point - plate.centre();
    return std::abs(dot(plate.axis, offset)) < plate.width / 2 + tolerance &&
           std::abs(cross(plate.axis, offset)) < plate.thickness / 2 + tolerance;
}

/// Whether a corner or an end of one of the plates belongs to all of them.
bool shareAPoint(std::initializer_list<const CentrePlate*> plates) {
    const auto isShared = [&](Point point) {
        return std::ranges::all_of(plates, [point](const CentrePlate* plate) { return covers(*plate, point); });
    };
    return std::ranges::any_of(plates, [&](const CentrePlate* plate) {
        return std::ranges::any_of(plate->corners(), isShared) || std::ranges::any_of(plate->ends, isShared);
    });
}

} // namespace

PlateNetwork::PlateNetwork(const Plates& plates) {
    Vertices joints(tolerance);
    for (std::size_t plate = 0; plate < plates.size(); ++plate) {
        jointsOf.push_back({joints.numberOf(plates[plate].ends[0]), joints.numberOf(plates[plate].ends[1])});
        platesAt.resize(joints.count());
        for (const std::size_t joint : jointsOf.back())
            platesAt[joint].push_back(plate);
    }
}

bool PlateNetwork::isTree() const {
    Groups connected(platesAt.size());
    return platesAt.size() == jointsOf.size() + 1 &&
           std::ranges::all_of(jointsOf, [&](const auto& joints) { return connected.unite(joints[0], joints[1]); });
}

// Every ring of touching plates either surrounds a void or can be pulled tight across points that three plates share.
// The contacts of a spanning forest close no ring. Neither does the third contact of three plates with a common point
// whose other two contacts close none. A contact that is left over closes a ring around a void.
bool enclosesVoid(const Plates& plates) {
    using Contact = std::pair<std::size_t, std::size_t>;
    std::vector<std::vector<std::size_t>> harmless(plates.size());
    const auto accept = [&](std::size_t a, std::size_t b) {
        harmless[a].push_back(b);
        harmless[b].push_back(a);
    };
    std::vector<Contact> doubtful;
    Groups connected(plates.size());
    for (std::size_t a = 0; a < plates.size(); ++a) {
        for (std::size_t b = a + 1; b < plates.size(); ++b) {
            if (!mayTouch(plates[a], plates[b]) || !shareAPoint({&plates[a], &plates[b]}))
                continue;
            if (connected.unite(a, b))
                accept(a, b);
            else
                doubtful.emplace_back(a, b);
        }
    }
    const auto pullTight = [&](const Contact& contact) {
        const std::size_t a = contact.first;
        const std::size_t b = contact.second;
        const bool filled = std::ranges::any_of(harmless[a], [&](std::size_t third) {
            return std::ranges::count(harmless[b], third) > 0 && shareAPoint({&plates[a], &plates[b], &plates[third]});
        });
        if (filled)
            accept(a, b);
        return filled;
    };
    while (std::erase_if(doubtful, pullTight) > 0) {
    }
    return !doubtful.empty();
}

} // namespace vx::kernel
