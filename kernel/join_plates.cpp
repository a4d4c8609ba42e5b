// Turns plates whose rectangles touch into a network of centre lines that meet at their ends. The gaps between the
// centre lines are bridged by connectors, plates without thickness, so that no area or moment changes.
#include "base/connectivity.h"
#include "kernel/faults.h"
#include "kernel/stages.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace vx::kernel {
namespace {

/// The result record counts its plates in 16 bits.
void append(Plates& plates, const CentrePlate& plate) {
    constexpr int plateModelStage = 8;
    constexpr int noRoom = 5;
    if (plates.size() >= std::numeric_limits<std::uint16_t>::max())
        throw CalcError(kernelCatalogue, plateModelStage, noRoom);
    plates.push_back(plate);
}

bool hasCornerOnEdge(const CentrePlate& plate, const CentrePlate& other) {
    const auto outline = other.corners();
    for (const Point corner : plate.corners())
        for (std::size_t i = 0; i < outline.size(); ++i)
            if (pointOnSegment(outline[i], outline[(i + 1) % outline.size()], corner))
                return true;
    return false;
}

bool platesTouch(const CentrePlate& a, const CentrePlate& b) {
    return mayTouch(a, b) && (hasCornerOnEdge(a, b) || hasCornerOnEdge(b, a));
}

Point footOn(const CentrePlate& plate, Point point) {
    return plate.ends[0] + plate.axis * dot(point - plate.ends[0], plate.axis);
}

/// If two parallel plates lie on each other, makes their common stretch one plate on the thickness-weighted line.
/// The two become that and the piece which protrudes at the upper end; the piece at the lower end is appended.
bool mergeOverlap(Plates& plates, std::size_t first, std::size_t second) {
    if (first == second || !mayTouch(plates[first], plates[second]) || !areParallel(plates[first], plates[second]))
        return false;
    const Point axis = plates[first].axis;
    const Point upward = (sameLength(axis.y, 0) ? axis.z : axis.y) > 0 ? axis : -axis;
    const auto level = [upward](Point point) { return dot(point, upward); };
    const auto sorted = [&](CentrePlate plate) {
        if (level(plate.ends[0]) > level(plate.ends[1]))
            std::swap(plate.ends[0], plate.ends[1]);
        return plate;
    };
    const CentrePlate a = sorted(plates[first]);
    const CentrePlate b = sorted(plates[second]);
    const double common = std::min(level(a.ends[1]), level(b.ends[1])) - std::max(level(a.ends[0]), level(b.ends[0]));
    if (common <= tolerance || !platesTouch(a, b))
        return false;

    const bool firstIsLowest = level(a.ends[0]) < level(b.ends[0]) + tolerance;
    const bool firstIsHighest = level(a.ends[1]) > level(b.ends[1]) - tolerance;
    const CentrePlate& lowest = firstIsLowest ? a : b;
    const CentrePlate& highest = firstIsHighest ? a : b;
    const Point start = (firstIsLowest ? b : a).ends[0];
    const Point stop = (firstIsHighest ? b : a).ends[1];
    const double thickness = a.thickness + b.thickness;
    const auto onWeightedLine = [&](Point point) {
        return footOn(a, point) + (footOn(b, point) - footOn(a, point)) * (b.thickness / thickness);
    };

    CentrePlate overlap = (firstIsHighest ? b : a).between(onWeightedLine(stop), onWeightedLine(start));
    overlap.thickness = thickness;
    CentrePlate lowerPiece = highest.between(footOn(lowest, start), lowest.ends[0]);
    lowerPiece.thickness = lowest.thickness;
    lowerPiece.part = lowest.part;
    plates[firstIsHighest ? first : second] = highest.between(highest.ends[1], footOn(highest, stop));
    plates[firstIsHighest ? second : first] = overlap;
    append(plates, lowerPiece);
    std::erase_if(plates, [](const CentrePlate& plate) { return plate.width < tolerance; });
    return true;
}

void mergeOverlaps(Plates& plates) {
    // A merge moves plates past the two indices, so only a pass without one has seen every pair.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t first = 0; first < plates.size(); ++first)
            for (std::size_t second = 0; std::max(first, second) < plates.size(); ++second)
                merged |= mergeOverlap(plates, first, second);
    }
}

CentrePlate connector(const CentrePlate& plate, Point from, Point to, double turn) {
    CentrePlate link = plate.between(from, to);
    link.thickness = 0;
    link.angle += turn;
    link.axis = unitVector(link.angle);
    return link;
}

/// Of the connectors of a needless loop, the one with the greatest key goes: the longest, then that of the thinnest
/// plate, then an extension. So the flow stays in the material, whatever the order and direction of the parts.
using DropKey = std::array<double, 3>;

/// The joined plates, each with its key.
struct Joining {
    Plates plates;
    std::vector<DropKey> keys;

    void addConnector(const CentrePlate& link, double plateThickness, bool isExtension) {
        const auto steps = [](double length) { return std::round(length / tolerance); };
        append(plates, link);
        keys.push_back({steps(link.width), -steps(plateThickness), isExtension ? 1.0 : 0.0});
    }
};

/// Bridges the offset between parallel plates that meet end to end.
void connectFacingEnds(const Plates& plates, Joining& joining) {
    for (auto a = plates.begin(); a != plates.end(); ++a) {
        for (auto b = a + 1; b != plates.end(); ++b) {
            if (!platesTouch(*a, *b) || !areParallel(*a, *b))
                continue;
            for (const Point end : a->ends)
                for (const Point facing : b->ends)
                    if (coincide(footOn(*b, end), facing) && !coincide(end, facing))
                        joining.addConnector(connector(*a, end, facing, 90), std::min(a->thickness, b->thickness),
                                             false);
        }
    }
}

/// Extends each plate to the farthest centre line of the plates that it touches at an angle.
void connectCrossings(const Plates& plates, Joining& joining) {
    for (const CentrePlate& plate : plates) {
        const Point along = (plate.ends[1] - plate.ends[0]) / distance(plate.ends[0], plate.ends[1]);
        std::array<Point, 2> reach = plate.ends;
        for (const CentrePlate& other : plates) {
            if (!platesTouch(plate, other) || areParallel(plate, other))
                continue;
            const Point crossing =
                lineIntersection(plate.ends[0], plate.ends[0] + plate.axis, other.ends[0], other.ends[0] + other.axis);
            if (dot(reach[0] - crossing, along) > tolerance)
                reach[0] = crossing;
            else if (dot(crossing - reach[1], along) > tolerance)
                reach[1] = crossing;
        }
        if (!coincide(plate.ends[0], reach[0]))
            joining.addConnector(connector(plate, plate.ends[0], reach[0], 0), plate.thickness, true);
        if (!coincide(plate.ends[1], reach[1]))
            joining.addConnector(connector(plate, reach[1], plate.ends[1], 0), plate.thickness, true);
    }
}

/// Splits every plate wherever another one ends on it.
void splitAtEnds(Joining& joining) {
    Plates& plates = joining.plates;
    std::vector<Point> ends;
    for (const CentrePlate& plate : plates)
        ends.insert(ends.end(), plate.ends.begin(), plate.ends.end());
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const Point centre = plates[i].centre();
        const double reach = plates[i].width / 2;
        for (const Point end : ends) {
            if (dot(end - centre, end - centre) > reach * reach)
                continue;
            const auto [from, to] = plates[i].ends;
            if (!pointOnSegment(from, to, end) || coincide(end, from) || coincide(end, to))
                continue;
            append(plates, plates[i].between(end, to));
            joining.keys.push_back(joining.keys[i]);
            plates[i] = plates[i].between(from, end);
        }
    }
}

/// Which plates are connectors that close a loop, or lead nowhere once those are gone.
std::vector<bool> needlessConnectors(const Joining& joining) {
    const Plates& plates = joining.plates;
    const PlateNetwork network(plates);
    std::vector<std::size_t> order(plates.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t plate) { return joining.keys[plate]; });

    std::vector<bool> needless(plates.size());
    Groups connected(network.platesAt.size());
    for (const std::size_t plate : order) {
        const auto [from, to] = network.jointsOf[plate];
        needless[plate] = !connected.unite(from, to) && plates[plate].isConnector();
    }
    const auto isDeadEnd = [&](std::size_t joint) {
        return std::ranges::count_if(network.platesAt[joint], [&](std::size_t plate) { return !needless[plate]; }) == 1;
    };
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (const std::size_t plate : order)
            if (!needless[plate] && plates[plate].isConnector() &&
                std::ranges::any_of(network.jointsOf[plate], isDeadEnd))
                needless[plate] = pruned = true;
    }
    return needless;
}

} // namespace

void joinPlates(Plates& plates) {
    mergeOverlaps(plates);
    Joining joining{plates, std::vector<DropKey>(plates.size())};
    connectFacingEnds(plates, joining);
    connectCrossings(plates, joining);
    splitAtEnds(joining);

    // Connectors can close small loops within solid material, which would pass for closed cells.
    const std::vector<bool> needless = needlessConnectors(joining);
    const bool dropNeedless = std::ranges::count(needless, true) > 0 && !enclosesVoid(plates);
    plates.clear();
    for (std::size_t i = 0; i < joining.plates.size(); ++i)
        if (!dropNeedless || !needless[i])
            plates.push_back(joining.plates[i]);
}

} // namespace vx::kernel
