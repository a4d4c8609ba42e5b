// What hangs together: the numbering of points that coincide, and the groups that links form among numbers.
#pragma once

#include "base/geometry.h"

#include <map>
#include <numeric>

namespace vx {

/// Numbers points from 0, giving the same number to those that agree in both coordinates within a tolerance.
class Vertices {
public:
    explicit Vertices(double tolerance) : tolerance_(tolerance) {}

    std::size_t numberOf(Point point) {
        const auto end = byY_.upper_bound(point.y + tolerance_);
        for (auto near = byY_.lower_bound(point.y - tolerance_); near != end; ++near)
            if (std::abs(points_[near->second].z - point.z) <= tolerance_)
                return near->second;
        points_.push_back(point);
        return byY_.emplace(point.y, count() - 1)->second;
    }

    /// The first point that got this number.
    Point operator[](std::size_t number) const { return points_[number]; }
    std::size_t count() const { return points_.size(); }

private:
    double tolerance_;
    std::vector<Point> points_;
    std::multimap<double, std::size_t> byY_;
};

/// The numbers below a count, gathered into groups.
class Groups {
public:
    explicit Groups(std::size_t count) : leaders_(count) { std::iota(leaders_.begin(), leaders_.end(), 0); }

    /// Unites the groups of `a` and `b`; false if they were one already.
    bool unite(std::size_t a, std::size_t b) {
        const std::size_t first = leaderOf(a);
        const std::size_t second = leaderOf(b);
        leaders_[second] = first;
        return first != second;
    }

    /// The one member that stands for the group of `member`.
    std::size_t leaderOf(std::size_t member) {
        while (leaders_[member] != member)
            member = leaders_[member] = leaders_[leaders_[member]];
        return member;
    }

private:
    std::vector<std::size_t> leaders_;
};

} // namespace vx
