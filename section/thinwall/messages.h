// The numbered messages of the thin-walled section. Their texts are in the help base "dunsxv".
#pragma once

namespace vx {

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
    Checking = 24, ///< a notice, shown on the mask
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

} // namespace vx
