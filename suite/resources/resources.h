// The resource library dlgpack: dialog templates, the frame menu, icons and strings, and how to get at them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/window/window.h"

namespace vx {

enum class DialogId {
    About = 103,
    Help = 109,
    TemporarySave = 112,
    CurrentProject = 113,
    ChangeProject = 114,
    SaveProgress = 115,
    Remark = 116,
    LoadValueInfo = 122,
    InputLists = 161
};

/// The commands of the frame menu.
enum class MenuCommand {
    Quit = 108,
    Copy = 109,
    Paste = 110,
    Help = 111,
    UsingHelp = 112,
    Calculator = 113,
    Manual = 115,
    Save = 118,
    CurrentProject = 119,
    LoadTransfer = 120,
    LoadTransferHelp = 124,
    UsingManual = 126,
    About = 127
};

/// The string that is the title of the frame window.
constexpr int frameTitleString = 4000;
/// The message strings that say that somebody else is working on a position.
constexpr int positionLockedText = 20171;
constexpr int positionLockedCaption = 20173;
/// The icon of programs that have none of their own.
constexpr int defaultIconGroup = 107;

struct StringResource {
    int id;
    std::string_view text;
};

struct IconResource {
    /// The group's number, or 0 for a group that has a name.
    int group;
    std::string_view name;
    window::Icon icon;
};

/// What a resource library exports, as the data symbol `resource_pack`.
struct ResourcePack {
    std::span<const window::DialogTemplate> dialogs;
    std::span<const window::Menu> frameMenu;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
};

/// Loads dlgpack by name. When it is missing, the pack is empty and the programs go on without.
const ResourcePack& loadResources();

/// Creates the dialog, still hidden; null when dlgpack is missing.
std::unique_ptr<window::Dialog> createDialog(DialogId id);
/// Empty when there is no such string.
std::string_view loadString(int id);
/// A text of the message-string library msgtab32e; empty when the text or the library is missing.
std::string_view loadMessageString(int id);
std::optional<window::Icon> loadIcon(int group);
/// The index of the program whose number, such as "503", begins the text.
int programIndexOf(std::string_view programNumber);
/// The icon of the program with that index.
std::optional<window::Icon> loadProgramIcon(int programIndex);

} // namespace vx
