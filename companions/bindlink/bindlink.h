// The C interface of libBindlink: it stores a position's load bindings and reads the support reactions of other
// positions; see docs/formats/load_binding.md. Texts are NUL-terminated, in the Windows code page, and fit a buffer of
// `BindTextSize` bytes. A source path is a project directory followed by a position's name. No function throws.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

enum { BindTextSize = 261 };
enum BindStatus { BindOk = 0, BindNoSpace = -1, BindBadIndex = -2, BindBadVersion = -3, BindCannotOpen = -4 };
enum BindMode { BindWrite = 0, BindRead = 1 };
enum BindUnit { BindAnyUnit = 0, BindKilonewton = 1, BindKilonewtonMetre = 2, BindKilonewtonSquareMetre = 3 };

/// What a field's value is bound to.
typedef struct LoadBindRecord {
    int32_t slot[3]; ///< the field's own indices
    int32_t id;      ///< the number of a live link, the negated number of a frozen copy, or 0
    int32_t support; ///< the three numbers of a reaction in the source position
    int32_t load;
    int32_t reaction;
    int32_t unused;
    double factor;
    double value; ///< of the reaction when it was chosen, without the factor
    int32_t spare[4];
} LoadBindRecord;

// The bindings of one file at a time. Indices count from 0, and the result is a `BindStatus`.

/// Begins with a file: for `BindRead` it gives the number of its bindings, for `BindWrite` it takes the number to come.
int InitBindData(const char* path, int mode, int32_t* count);
/// Reads the file, or replaces it as a whole.
int LoadBindSerializeData(int mode);
int GetIBindStructData(int32_t index, LoadBindRecord* record);
int GetIPathName(int32_t index, char* sourcePath);
int SetIBindStructData(int32_t index, const LoadBindRecord* record);
int SetIPathName(int32_t index, const char* sourcePath);
void LoadBindFree(void);

// Where a source position lies. The result is the length of the text; 0 when there is none.

/// The name of the position's data files, without the extension.
int Get_Position_File(const char* sourcePath, char* fileName);
/// The position's name, from such a file name or from a source path. Each further output may be null.
int Get_Position_Name(const char* fileOrSourcePath, char* name, int32_t* number, char* programCode, char* title);
/// The drive ("C:"), the project's folder ("W1") and the project's name in the catalogue.
int Get_Volume_Name(const char* fileName, char* text);
int Get_Gruppe_Name(const char* fileName, char* text);
int Get_Project_Name(const char* fileName, char* text);

// The reactions of a source position. The result is a `BindStatus`.

typedef struct BindReactions* BindHandle;

/// Loads a reaction file; the only mode is `BindRead`. The handle is null after a failure.
int LoadSerializeData(int mode, const char* fileName, BindHandle* handle);
int LoadGetReactionValue(int32_t support, int32_t load, int32_t reaction, double* value, BindHandle handle);
int LoadGetSupportName(int32_t support, char* text, BindHandle handle);
int LoadGetLoadName(int32_t load, char* text, BindHandle handle);
/// `unit` becomes a `BindUnit`.
int LoadGetReactionName(int32_t support, int32_t load, int32_t reaction, int16_t* unit, char* text, BindHandle handle);
/// Releases the reactions, and makes the handle null.
void LoadFreeData(BindHandle* handle);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
