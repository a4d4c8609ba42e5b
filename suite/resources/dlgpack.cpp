// libdlgpack: the dialog templates, the frame menu, the strings and the icons of the interactive programs.
#include "base/export.h"
#include "suite/resources/icons.h"
#include "suite/resources/resources.h"

namespace vx {
namespace {

using window::Control;
using window::noId;
using enum window::ControlKind;

// Describes the user interface as constant tables and exports them as one `ResourcePack`. Each
// dialog has an array of controls, which `dialogs` ties to a number, a title and a size; the menus
// are built the same way from arrays of items. The icons are the exception: they are drawn when
// the library is loaded. The pack merely refers to all these tables, so they have to exist as long
// as somebody uses it. Programs reach an entry by its number, which therefore has to agree with
// the constants in resources.h and in the dialog procedures.
constexpr bool hidden = false;

// `setUpAbout` fills this box by control number. It reads 1029 as a form, whose two %i become
// total memory and free disk space, in that order, and takes the start of the window title from
// the hidden label 1031. The text "4.50a" stays visible when the program's version cannot be read.
constexpr Control about[] = {
    {1, DefaultButton, "&OK", 196, 11, 33, 14},
    {1003, Button, "", 0, 167, 6, 7, hidden},
    {noId, Label, "Vestrix PK Querschnitte", 37, 9, 103, 8},
    {1036, Label, "4.50a", 141, 9, 17, 8},
    {noId, Label, "Querschnittswerte und Spannungen", 37, 19, 150, 8},
    {noId, Label, "für dickwandige und dünnwandige Querschnitte", 37, 29, 150, 8},
    {noId, Label, "Eingerichtet für:", 37, 39, 150, 8},
    {1028, Label, "NoUserName\nNoFirmenName", 37, 51, 150, 19},
    {1031, Label, "Über Vestrix PK ", 131, 71, 89, 8, hidden},
    {1032, Label, "", 37, 73, 89, 8, hidden},
    {noId, Label, "Weitere Informationen:", 37, 81, 133, 11},
    {1029, Label, "Verfügbare Speicher:\t%i KB\nPlattengröße:\t\t%i KB Frei", 37, 92, 150, 29},
    {noId, Separator, "", 6, 130, 222, 1},
    {noId, CentredLabel, "Die Ergebnisse sind vom Aufsteller der statischen\nBerechnung zu prüfen.", 6, 134, 222, 18},
    {noId, CentredLabel, "F1 erklärt das aktuelle Eingabefeld,\ndas Menü \"?\" öffnet das Handbuch.", 6, 150, 222, 18}};

// Control numbers count within one dialog: 1008 is a button here and in `remark`, while 1010 is a
// label in `currentProject` and a drop-down in `changeProject`.
constexpr Control help[] = {{1008, DefaultButton, "OK", 77, 26, 39, 14}};

// Ja and Nein carry 1 and 2, the numbers of OK and Abbruch in the other dialogs, so
// `TemporarySpeichernDlg` can handle them as OK and cancel.
constexpr Control temporarySave[] = {
    {1, DefaultButton, "&Ja", 35, 40, 50, 14},
    {2, Button, "&Nein", 105, 40, 50, 14},
    {noId, CentredLabel, "Sollen die Eingabewerte gespeichert werden ?", 4, 17, 190, 15}};

constexpr Control currentProject[] = {
    {1, DefaultButton, "&OK", 10, 61, 45, 15},
    {2, Button, "&Abbruch", 64, 61, 50, 15},
    {3, Button, "&Projekt wechseln ...", 123, 61, 81, 15},
    {noId, Label, "Station:", 10, 10, 49, 13},
    {1010, Label, "No Name", 60, 10, 144, 13},
    {noId, Label, "Projekt:", 10, 30, 34, 13},
    {1009, Label, "No Name", 60, 30, 144, 13},
};

constexpr Control changeProject[] = {
    {noId, Label, "Station", 10, 10, 30, 13},  {1010, DropDown, "", 51, 11, 72, 56},
    {noId, Label, "Projekt", 10, 30, 28, 16},  {1011, DropDown, "", 51, 30, 152, 50},
    {1, DefaultButton, "&OK", 51, 70, 50, 14}, {2, Button, "&Abbruch", 111, 70, 50, 14},
};

constexpr Control saveProgress[] = {
    {1013, ProgressBar, "Progress1", 23, 36, 83, 11},
    {1016, CentredLabel, "0 %", 55, 17, 20, 11},
    {2, DefaultButton, "&Abbruch", 40, 56, 50, 14},
};

constexpr Control remark[] = {{1008, DefaultButton, "OK", 78, 50, 39, 14}};

// The labels 1027 and 1028 start hidden, and each holds a %i that needs a number before the label
// is shown.
constexpr Control loadValueInfo[] = {
    {1, DefaultButton, "OK", 109, 7, 50, 14},
    {1020, Button, "Bearbeiten", 109, 27, 50, 14},
    {1021, Button, "Löschen", 109, 47, 50, 14},
    {noId, GroupBox, "Wert:", 7, 7, 94, 54},
    {1025, Label, "IDC_STATIC_WERT", 13, 30, 80, 10},
    {1027, Label, "Wertverknüpfung Nr. %i", 13, 16, 78, 9, hidden},
    {1028, Label, "Wertübernahme Nr. %i", 13, 44, 78, 9, hidden},
};

// `setUpInputLists` writes the position's name into 1033 and the current activity into 1034, which
// is why both are empty here.
constexpr Control inputLists[] = {
    {1032, Button, "", 171, 73, 9, 7, hidden}, {noId, Label, "Position", 55, 23, 30, 9},
    {1033, CentredLabel, "", 94, 23, 79, 9},   {1034, CentredLabel, "", 56, 44, 117, 11},
    {1035, CentredLabel, "", 56, 61, 117, 11},
};

// The template holds a plain int as its id; `createDialog` casts its `DialogId` the same way to
// find it. `controls` has to refer to an array of static lifetime, as those above are.
constexpr window::DialogTemplate dialog(DialogId id, std::string_view title, window::Size size,
                                        std::span<const Control> controls) {
    return {static_cast<int>(id), title, size, controls};
}

// The order is free, because `createDialog` searches by id, but of two entries with the same id
// the later would never be found. The about box has no title here since `setUpAbout` composes it.
constexpr window::DialogTemplate dialogs[] = {
    dialog(DialogId::About, "", {236, 174}, about),
    dialog(DialogId::Help, "Hilfe", {188, 52}, help),
    dialog(DialogId::TemporarySave, "Zwischenspeichern", {196, 67}, temporarySave),
    dialog(DialogId::CurrentProject, "Aktuelles Projekt", {216, 88}, currentProject),
    dialog(DialogId::ChangeProject, "Projekt wechseln", {212, 96}, changeProject),
    dialog(DialogId::SaveProgress, "Speichern ...", {130, 78}, saveProgress),
    dialog(DialogId::Remark, "Bemerkung", {187, 79}, remark),
    dialog(DialogId::LoadValueInfo, "IDD_LW_INFO", {166, 68}, loadValueInfo),
    dialog(DialogId::InputLists, "Listen der Eingabe", {187, 87}, inputLists)};

constexpr window::MenuItem item(MenuCommand command, std::string_view caption) {
    return {static_cast<int>(command), caption};
}

// An item with nothing set stands for the line between two groups of a menu.
constexpr window::MenuItem separator{};

// The part after the tab merely names the shortcut. An item consists of a command and a caption,
// so changing the key here does not change what the key does.
constexpr window::MenuItem fileMenu[] = {item(MenuCommand::Save, "Zwischenspeichern \tF11"), separator,
                                         item(MenuCommand::CurrentProject, "Aktuelles Projekt\tF12"), separator,
                                         item(MenuCommand::Quit, "Beenden \tEsc")};

constexpr window::MenuItem editMenu[] = {item(MenuCommand::Copy, "Kopieren \t Ctrl+C"),
                                         item(MenuCommand::Paste, "Einfügen \t Ctrl+V")};

constexpr window::MenuItem loadTransferMenu[] = {item(MenuCommand::LoadTransfer, "Lastweiterleitungeditor...\t Ctrl+L"),
                                                 separator, item(MenuCommand::LoadTransferHelp, "Hilfe \t Ctrl+I")};

constexpr window::MenuItem helpMenu[] = {item(MenuCommand::Manual, "Online-Dokumentation ..."),
                                         item(MenuCommand::UsingManual, "Online-Dokumentation verwenden ..."),
                                         separator,
                                         item(MenuCommand::Help, "Hilfe \tF1"),
                                         item(MenuCommand::UsingHelp, "Hilfe verwenden ..."),
                                         separator,
                                         item(MenuCommand::Calculator, "Taschenrechner ..."),
                                         separator,
                                         item(MenuCommand::About, "Info ...")};

constexpr window::Menu frameMenu[] = {
    {"Datei", fileMenu}, {"Bearbeiten", editMenu}, {"Lastweiterleitung", loadTransferMenu}, {"?", helpMenu}};

constexpr StringResource strings[] = {{frameTitleString, "Kaltenbrun Vestrix PK"}};

// Must stay above `resource_pack`. Objects of one source file are initialised in the order of
// their definitions, and the pack's span takes the vector's address and length at that moment;
// defined later, the icons would be missing from the pack. Being const, the vector does not move
// its elements afterwards.
const std::vector<IconResource> icons = drawIcons();

} // namespace
} // namespace vx

extern "C" {

// `ResourceLibrary` looks this symbol up by name. The `extern` is needed although the block is
// already `extern "C"`: without it, a const object at namespace scope has internal linkage and
// would not be exported.
VX_EXPORT extern const vx::ResourcePack resource_pack{vx::dialogs, vx::frameMenu, vx::strings, vx::icons};

/// The library's only function; it does nothing.
VX_EXPORT void nic() {}
}
