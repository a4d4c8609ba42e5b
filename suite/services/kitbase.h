// The C interface of libkitbase, the suite's service library. Texts are NUL-terminated, in the Windows code page;
// file names are DOS paths. No function throws.
#pragma once

#include <stdint.h>

#include "suite/services/load_lists.h"
#include "suite/services/locking.h"
#include "suite/services/strokes.h"

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// A dialog (`vx::window::Dialog*`). Where an owner or a parent is asked for, the main window is taken: pass null.
typedef void* KitWindow;

// Message boxes. Each returns the code of the OK button, 1.

/// The text under the caption "Fehler".
int Error_Message(const char* text);
/// Reports a file that could not be opened.
int Error_Message_Openan(const char* fileName, int errorCode);
/// Warns that the position was only saved temporarily.
int Message_Temporary_Speichern(KitWindow owner);
/// Warns that the position stems from an older version.
int Message_Alte_Position(KitWindow owner);
/// The text under the caption "Warnung".
int Warning_Message(const char* text);
/// The text under the caption "TEST".
int mesbox(const char* text);
/// The text and two numbers under the caption "TEST".
int mes_if(const char* text, int32_t integer, float real);

// Starting programs. A command line is a program of the suite and its arguments, separated by blanks; double quotes
// keep an argument together. No shell sees it.

/// Start without waiting. The result is above 31 when the program was started.
int Run_Next_Program(const char* commandLine);
int Run_Next_Windows_Program(const char* commandLine);
/// Start and wait. The result is the exit code, or 1 when the program could not be started.
int Run_Pif_Rechenkern(const char* commandLine);
int Run_Meridian_Rechenkern(const char* commandLine);

// The manager and the viewer.

/// Asks the manager to read the position list again, unless a load transfer is going on. 0 when neither is so.
int Aktualisieren_VestrixPKManager(void);
/// Brings the manager to the front; 0 when it is not running.
int SetForeground_VestrixPKManager(void);
/// Hands the name of a print list to a running viewer; 0 when none takes it.
int Run_MDI_Window(const char* listName);

// Small services.

/// Reads (`read` not 0) or writes the page flag and value of Page.dbs. Without that file nothing changes.
void RW_Page_dbs(int read, int32_t* flag, int32_t* value);
/// 1, after a warning, when the file cannot be opened for writing. A "1" appended to the name suppresses the warning.
int Is_Projekt_Schreibgeschuzt(const char* fileName);
/// Copies the user's decimal separator into a buffer of 10 bytes and returns its length.
int punkt_line(char* separator);
/// Copies a file, overwriting the target. `error` becomes 0 or 1.
void copyf(const char* source, const char* target, int16_t* error);
/// Beeps `count` times.
void BEL_MSK(const int32_t* count);
/// The double nearest to the seven-digit decimal form of `value`.
double _dble(float value);
/// Copies the version and the title of a program code into buffers of 6 and 31 bytes. Returns the title's length.
int get_versionsnummer(const char* programCode, char* version, char* title, int32_t* length);

// Dialogs.

/// What a dialog procedure is called for: once to set the dialog up, then for each command.
enum KitDialogMessage { KitDialogInit = 0x110, KitDialogCommand = 0x111 };
/// `command` is the control's id, `parameter` the creation parameter. Returns 1 when it dealt with the message.
typedef int (*KitDialogProc)(KitWindow dialog, unsigned message, uintptr_t command, intptr_t parameter);

/// The question whether to save: ends with 1 for yes, 0 for no.
int TemporarySpeichernDlg(KitWindow dialog, unsigned message, uintptr_t command, intptr_t parameter);
/// The about box; the parameter is the program index.
int AboutVestrixQuickWinDlg(KitWindow dialog, unsigned message, uintptr_t command, intptr_t parameter);
/// The window shown while input lists are formatted; the parameter is the program index.
int ListenderEingabeDlg(KitWindow dialog, unsigned message, uintptr_t command, intptr_t parameter);
/// Shows that window beside the running program, until `FreeCheckPrgDll`.
void Create_Listen_der_Eingabe_Dialog(const char* programNumber, KitWindow parent, const char* positionName);
/// Put a dialog in the middle of its parent, or of the screen.
void Center_Window(KitWindow dialog);
void Center_Window_auf_BS(KitWindow dialog);

// The single-instance guard.

/// Loads libsologuard; 1 when it is there.
int LoadCheckPrgDll(void);
/// 1, after the user was told, when another program of the suite is running.
int Is_Another_APP_Runing(void);
/// Releases the guard, so that a successor may start.
void FreeCheckPrgDll(void);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
