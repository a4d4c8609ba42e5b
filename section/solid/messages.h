// The numbered messages of the solid section. Their texts are in the help base "sxverte".
#pragma once

namespace vx {

enum class SolidMessage {
    NotPositive = -1,
    FlangesTooThick = -13,
    FlangeTooNarrow = -14,
    BoreTooWide = -19,
    ArmTooThick = -21,
    ArmOutsideWeb = -22,
    DistanceTooLarge = -26,
    ArmsTooThick = -27,
    ArmsTouch = -28,
    TooFewCorners = -30,
    NothingToDelete = -31,
    TableFull = -32,
    NothingToInsertBefore = -33,
    Checking = -34,
    PartsOverlap = -35,
    TooFewPoints = -36,
    PointExists = -37,
    PointsCoincide = -38,
    NoArea = -39,
    EdgesCross = -40,
    InsideSameMaterial = -56,
    CavityTouched = -57,
    HoleOutsideConcrete = -58,
    RingOutsideConcrete = -59,
    CavityMisplaced = -60,
    NotConnected = -61,
};

} // namespace vx
