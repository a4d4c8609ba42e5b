// What the editor's screens share: its masks and messages, and the parts of its windows.
#pragma once

#include "framework/fields/form.h"
#include "programs/proflib/model/work_copy.h"

namespace vx {

constexpr std::string_view editorMasks = "stkat_n.msk";

/// The mask with the captions of most buttons.
constexpr int captionMask = 111;
/// The power-of-ten window, whose text lines are the symbols of the values.
constexpr int powerMask = 41;

/// The window of the family screen and of the sketch.
constexpr CellRect fullWindow{2, 3, 22, 76};

/// The numbered messages of the help base "stkat_n".
enum class EditorMessage {
    NoProfile = -1,
    Full = -2,
    NoFamily = -3,
    StandardFamilyStays = -4,
    StandardProfile = -5,
    StandardFamily = -6,
    NotOnValue = -7,
    PowerOutOfRange = -8,
    NameTaken = -9,
    ListWithoutFamily = -13,
    FirstValueMissing = -14, ///< the other 23 values follow, counting down
    Incomplete = -38,
    SketchWithoutProfile = -39,
    ChannelWidthMissing = -43,
    PlateHasNoSketch = -69,
    FamilyHasProfiles = -71,
    ValueWithoutFamily = -72,
    ValueWithoutProfile = -73,
    ValueTooLarge = -74,
};

/// No value may be given a power of ten beyond this, either way.
constexpr int largestPower = 35;

/// Shows `message` and keeps the cursor where it is.
Next refuse(Console& console, EditorMessage message);

/// Clears the screen and asks for patience.
void showWaitNotice(Console& console);

/// Draws an empty window, and `mask` in it.
void openWindow(Console& console, CellRect area, int mask);

/// The current names; blank when there is none.
std::string familyName(const WorkCopy& copy);
std::string profileName(const WorkCopy& copy);

/// Choice lists of names; those of the families take nothing but an entry.
ChoiceList familyChoices(const ProfileLibrary& library, Cell origin, int visibleCount);
ChoiceList profileChoices(const ProfileFamily& family, Cell origin, int visibleCount);

/// A window that asks before something is removed. Lines 1 and 2 of its mask are the captions of its buttons.
struct RemovalWindow {
    CellRect area;
    int mask = 0;
    Cell nameCell;
};

bool confirmRemoval(Console& console, const RemovalWindow& window, std::string_view name);

} // namespace vx
