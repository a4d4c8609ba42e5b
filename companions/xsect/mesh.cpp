// The mesh of the torsion solver.
#include "companions/xsect/mesh.h"

#include <map>

namespace vx::xsect {
namespace {

constexpr std::size_t none = -1;

/// For each edge the one that goes on from its end; `none` where loops touch and the way forks.
std::vector<std::size_t> successors(const Boundary& boundary) {
    std::map<std::pair<double, double>, std::size_t> startingAt;
    for (std::size_t i = 0; i < boundary.size(); ++i)
        if (const auto [entry, isNew] = startingAt.emplace(std::pair(boundary[i].from.y, boundary[i].from.z), i);
            !isNew)
            entry->second = none;
    std::vector<std::size_t> next;
    for (const Edge& edge : boundary) {
        const auto found = startingAt.find({edge.to.y, edge.to.z});
        next.push_back(found != startingAt.end() ? found->second : none);
    }
    return next;
}

/// Removes the corners that are straight, and then those that span the least area until `limit` edges are left.
Boundary simplified(Boundary boundary, std::size_t limit) {
    constexpr double straight = 1e-7; // the area between two edges, relative to the square of their length
    std::vector<std::size_t> next = successors(boundary);
    std::vector<bool> removed(boundary.size());
    for (std::size_t count = boundary.size();; --count) {
        std::size_t best = none;
        double least = count > limit ? std::numeric_limits<double>::infinity() : 0;
        for (std::size_t i = 0; i < boundary.size() && least >= 0; ++i) {
            if (removed[i] || next[i] == none || removed[next[i]] || next[i] == i)
                continue;
            const Point chord = boundary[next[i]].to - boundary[i].from;
            const double area = std::abs(cross(boundary[i].to - boundary[i].from, chord));
            const bool isTriangle = next[next[i]] != none && next[next[next[i]]] == i;
            if (!isTriangle && area - straight * dot(chord, chord) < least) {
                least = area - straight * dot(chord, chord);
                best = i;
            }
        }
        if (best == none)
            break;
        boundary[best].to = boundary[next[best]].to;
        removed[next[best]] = true;
        next[best] = next[next[best]];
    }
    Boundary kept;
    for (std::size_t i = 0; i < boundary.size(); ++i)
        if (!removed[i])
            kept.push_back(boundary[i]);
    return kept;
}

/// A corner with the length that the elements next to it should have.
struct Corner {
    Point at;
    double size = 0;
};

/// The elements' length at a corner as a share of the room there. The stress vanishes in a convex corner and is
/// unbounded in a re-entrant one (negative turn); the corners of a polygon that stands for a curve need nothing.
double shareAt(double turn) {
    constexpr double gentle = toRadians(25);
    return turn < -gentle ? 1.0 / 16 : turn > gentle ? 1.0 / 4 : 2;
}

std::vector<Corner> cornersOf(const Boundary& boundary) {
    const std::vector<std::size_t> next = successors(boundary);
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const Point at = boundary[i].to;
        double room = std::numeric_limits<double>::infinity();
        for (const Edge& edge : boundary) {
            const bool adjoins = edge.from == at || edge.to == at;
            room = std::min(room, adjoins ? edge.length() : distanceToSegment(edge.from, edge.to, at));
        }
        const Point in = at - boundary[i].from;
        const Point out = next[i] == none ? Point{-in.z, in.y} : boundary[next[i]].to - at;
        corners.push_back({at, room * shareAt(std::atan2(cross(in, out), dot(in, out)))});
    }
    return corners;
}

class Mesher {
public:
    explicit Mesher(const Boundary& boundary) : boundary_(boundary), corners_(cornersOf(boundary)) {
        // Tapering walls need elements all along them, not only near the corners.
        constexpr int leastCount = 48;
        for (const Edge& edge : boundary)
            longest_ += edge.length() / leastCount;
    }

    /// Elements `coarseness` times as long as they should be. Stops soon after `limit` of them.
    Boundary mesh(double coarseness, std::size_t limit) const {
        Boundary elements;
        for (Boundary open = boundary_; !open.empty() && elements.size() <= limit;) {
            const Edge edge = open.back();
            open.pop_back();
            if (edge.length() <= coarseness * sizeAt(edge)) {
                elements.push_back(edge);
            } else {
                const Point middle = (edge.from + edge.to) / 2;
                open.insert(open.end(), {{edge.from, middle, edge.loop}, {middle, edge.to, edge.loop}});
            }
        }
        return elements;
    }

private:
    /// An element may be as long as it is far from the corners.
    double sizeAt(const Edge& edge) const {
        constexpr double finest = 1e-4; // of the longest element; ends the halving where edges touch
        double size = longest_;
        for (const Corner& corner : corners_)
            size = std::min(size, corner.size + distanceToSegment(edge.from, edge.to, corner.at));
        return std::max(size, finest * longest_);
    }

    const Boundary& boundary_;
    std::vector<Corner> corners_;
    double longest_ = 0;
};

} // namespace

Boundary meshOf(Boundary boundary, std::size_t limit) {
    constexpr int attempts = 24; // by then no edge is divided at all
    boundary = simplified(std::move(boundary), limit * 3 / 4);
    if (boundary.size() > limit)
        return {};
    const Mesher mesher(boundary);
    for (int attempt = 0; attempt < attempts; ++attempt)
        if (Boundary elements = mesher.mesh(std::exp2(attempt), limit); elements.size() <= limit)
            return elements;
    return boundary;
}

} // namespace vx::xsect
