// kitbase: the procedures of the about box, the save question and the input-lists window.
#include "suite/services/dialogs.h"

#include "base/code_page.h"
#include "platform/os/files.h"
#include "platform/os/ini.h"
#include "suite/project/program_files.h"
#include "suite/resources/resources.h"
#include "suite/services/boundary.h"
#include "suite/services/kitbase.h"

using namespace vx;
using window::Dialog;

namespace {

// Controls of the about box.
constexpr int userLabel = 1028;
// Read as well as written: the template's text is the form into which the numbers are put.
constexpr int capacityLabel = 1029;
// A hidden label that serves as storage for the beginning of the window title.
constexpr int captionPrefix = 1031;
constexpr int versionLabel = 1036;
constexpr window::Point aboutIconPlace{20, 20};

// Controls of the input-lists window.
constexpr int positionLabel = 1033;
constexpr int activityLabel = 1034;
constexpr window::Point inputListsIconPlace{25, 40};

// Counted in bytes of the caller's text, before it is converted from the Windows code page.
constexpr std::size_t positionNameLength = 16;

// Handed over outside the procedure's arguments, because its one creation parameter is taken by
// the program index. It has to be set before the window is set up.
std::string inputListsPosition;
// Owns the window between calls. `FreeCheckPrgDll` releases it through `closeInputListsWindow`.
std::unique_ptr<Dialog> inputListsWindow;

// The C interface passes a `void*`, so the type is not checked here: the handle must be non-null
// and have been made from a `Dialog*`.
Dialog& dialogOf(KitWindow window) {
    return *static_cast<Dialog*>(window);
}

// Both sizes are halved separately: a dialog 236 wide in an area 1280 wide that starts at 0 goes
// to 640 - 118 = 522. A dialog larger than the area sticks out on both sides; 300 in 200 starts at
// -50.
void centre(Dialog& dialog, window::Rect within) {
    const window::Rect own = dialog.frame();
    dialog.moveTo(
        {within.left + within.width() / 2 - own.width() / 2, within.top + within.height() / 2 - own.height() / 2});
}

/// Empty when the file or its record is missing.
std::string programTitle(int programIndex) {
    // The program index doubles as the record number in `pronamew`.
    return resultOr(std::string(),
                    [&] { return fromDos(ProgramName::parse(os::readFile(programNameFile), programIndex).title); });
}

std::string userSetting(std::string_view key, const char* fallback) {
    return os::readIni("vestripk.ini", "user", key).value_or(fallback);
}

// Each count replaces the first %i still left, so the counts must come in the order of the text.
// 8192 and 2048 bytes turn "%i KB, %i KB" into "8 KB, 2 KB". Fractions of a kilobyte are dropped,
// and a count without a %i is ignored.
std::string withKilobytes(std::string form, std::initializer_list<std::uint64_t> byteCounts) {
    for (const std::uint64_t bytes : byteCounts)
        if (const std::size_t at = form.find("%i"); at != form.npos)
            form.replace(at, 2, std::to_string(bytes / 1024));
    return form;
}

void showProgramIcon(Dialog& dialog, int programIndex, window::Point place) {
    if (const auto icon = loadProgramIcon(programIndex))
        dialog.showIcon(*icon, place);
}

void setUpAbout(Dialog& dialog, int programIndex) {
    Center_Window(&dialog);
    showProgramIcon(dialog, programIndex, aboutIconPlace);
    // Without a program title, the prefix alone becomes the title.
    dialog.setTitle(dialog.text(captionPrefix) + programTitle(programIndex));
    dialog.setText(userLabel, userSetting("Username", "NoUsername") + '\n' + userSetting("Firmenname", "NoFirmenname"));
    // The text is read before it is overwritten. This works once per dialog, since afterwards no
    // %i is left to fill.
    dialog.setText(capacityLabel,
                   withKilobytes(dialog.text(capacityLabel), {os::memory().total, os::freeDiskSpace(".")}));
    // Has its own `attempt` so that an unreadable version leaves the template's text in place and
    // does not end the setup as a failure.
    attempt([&] {
        dialog.setText(versionLabel,
                       fromDos(ProgramVersion::parse(os::readFile(programVersionFile), programIndex).version));
    });
}

void setUpInputLists(Dialog& dialog, int programIndex) {
    Center_Window(&dialog);
    showProgramIcon(dialog, programIndex, inputListsIconPlace);
    // Without a program title, the window keeps the one from its template.
    if (const std::string title = programTitle(programIndex); !title.empty())
        dialog.setTitle(title);
    dialog.setText(positionLabel, inputListsPosition);
    dialog.setText(activityLabel, "Formatierung der Eingabedaten");
}

/// What the three procedures share: set up once, end with 1 on OK and with `cancelResult` on cancel.
template <typename SetUp>
int handle(KitWindow window, unsigned message, uintptr_t command, int cancelResult, const SetUp& setUp) {
    if (message == KitDialogInit) {
        // An exception ends the setup early but goes no further; the message still counts as dealt
        // with, and the dialog keeps what was set until then.
        attempt([&] { setUp(dialogOf(window)); });
        return 1;
    }
    // Commands of other controls are answered with 0, which tells the caller that they were not
    // dealt with.
    if (message != KitDialogCommand || (command != window::okCommand && command != window::cancelCommand))
        return 0;
    dialogOf(window).end(command == window::okCommand ? 1 : cancelResult);
    return 1;
}

} // namespace

void Center_Window(KitWindow dialog) {
    centre(dialogOf(dialog), dialogOf(dialog).parentFrame());
}

void Center_Window_auf_BS(KitWindow dialog) {
    centre(dialogOf(dialog), window::Rect::at({}, window::backend().screenSize()));
}

int TemporarySpeichernDlg(KitWindow window, unsigned message, uintptr_t command, intptr_t) {
    // The 0 for cancel lets the caller tell Nein from Ja; the other two procedures end with 1
    // either way.
    return handle(window, message, command, 0, [](Dialog& dialog) { Center_Window_auf_BS(&dialog); });
}

int AboutVestrixQuickWinDlg(KitWindow window, unsigned message, uintptr_t command, intptr_t parameter) {
    return handle(window, message, command, 1,
                  [=](Dialog& dialog) { setUpAbout(dialog, static_cast<int>(parameter)); });
}

int ListenderEingabeDlg(KitWindow window, unsigned message, uintptr_t command, intptr_t parameter) {
    return handle(window, message, command, 1,
                  [=](Dialog& dialog) { setUpInputLists(dialog, static_cast<int>(parameter)); });
}

void Create_Listen_der_Eingabe_Dialog(const char* programNumber, KitWindow, const char* positionName) {
    attempt([&] {
        // Stored first, because the setup below shows it. `positionName` must not be null, as its
        // length is found by reading up to the NUL.
        inputListsPosition = fromWindows(std::string_view(positionName).substr(0, positionNameLength));
        // A window still open from an earlier call is destroyed by this assignment, after the new
        // one has been created.
        inputListsWindow = createDialog(DialogId::InputLists);
        if (!inputListsWindow)
            return;
        // The procedure is called directly to set the window up, and `show` follows afterwards, so
        // that the window appears with its texts already filled in. The number has to begin with
        // its digits: "503" gives index 439.
        ListenderEingabeDlg(inputListsWindow.get(), KitDialogInit, 0, programIndexOf(programNumber));
        inputListsWindow->show();
    });
}

void vx::closeInputListsWindow() {
    inputListsWindow.reset();
}
