// The turns that give a profile a new position.
#pragma once

#include "section/profiles/profile.h"

namespace vx {

/// The `FamilyWords::angleChoice` that suits a shape: the less symmetric it is, the more positions differ.
constexpr std::int16_t angleChoiceOf(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::RoundTube:
        return 0;
    case ShapeKind::Channel:
    case ShapeKind::T:
        return 2;
    case ShapeKind::Angle:
        return 3;
    default:
        return 1;
    }
}

} // namespace vx
