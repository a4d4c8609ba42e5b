// The C interface of libblkfile: a binary file of typed blocks with a directory; see docs/formats/block_file.md.
// One file is open at a time, for one thread. File names are DOS paths in the Windows code page. Sizes are bytes, and
// indices count from 0. Every function returns 0 or a negative code, and none throws.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// Opens a file; mode 1 creates or empties it first. -1 when that fails.
int32_t BFOPEN(const char* fileName, const int32_t* mode);
/// -1 when no file is open, or what was written does not reach the disk.
int32_t BFCLOS(void);
/// Writes the header, the directory and the empty blocks of a new file. Of the 7 to 16 header words, word 4 is the
/// number of blocks (1 to 32767) and word 6 the size of a block header (24 or more); `headerSize` is 64.
/// -1 a number out of range, -2 no memory, -3 no file is open or it cannot be written.
int32_t BS01(const int32_t* words, const int32_t* header, const int32_t* headerSize);

/// Appends a readable dump of a file to a text file. -1 when either cannot be had.
int32_t BL00A(const char* fileName, const char* dumpName);
/// 0 when every block of the file is whole and ends in its terminator, else -1.
int32_t BL00B(const char* fileName);

// Appending. An unknown id takes the first free block; apart from that, a refused call changes nothing.
//   -1 the data is longer than the record, or a number of words, a size or a number of groups is not 0 to 32767
//   -2 no memory                                             -6 no room: the disk, the block or the group is full
//   -3 no file is open, or it is damaged or unreadable       -7 the size differs from that of the earlier ones
//   -4 no block is free for the id                           -8 no such record
//   -5 the block has another type                            -9 no such group

/// Appends a record to a block whose records all have one size.
int32_t BS02(const int32_t* words, const int32_t* id, const int32_t* data, const int32_t* recordSize);
/// Appends a record to a block whose records have any size.
int32_t BS03(const int32_t* words, const int32_t* id, const int32_t* data, const int32_t* recordSize);
/// Appends a record with empty groups of sub-records.
int32_t BS04A(const int32_t* words, const int32_t* groups, const int32_t* id, const int32_t* data,
              const int32_t* recordSize);
/// Appends a sub-record to a group of such a record.
int32_t BS04B(const int32_t* words, const int32_t* id, const int32_t* index, const int32_t* group, const int32_t* data,
              const int32_t* size);

// Reading. An unknown id takes the first free block here too. Id 0 is the directory.
//   -1 no file is open, or it is damaged or unreadable       -5 no such word
//   -2 no block is free for the id                           -6 no such group
//   -3 the block is empty or has another type                -7 no such sub-record
//   -4 no such record

/// Copies a record, with its filler, into a buffer that must hold it.
int32_t BL01(const int32_t* id, const int32_t* index, void* buffer, int32_t* length);
/// One word of a record.
int32_t BL02(const int32_t* id, const int32_t* index, const int32_t* word, int32_t* value);
/// Copies a sub-record, with its filler, into a buffer that must hold it.
int32_t BL03(const int32_t* id, const int32_t* index, const int32_t* group, const int32_t* subRecord, void* buffer,
             int32_t* length);
/// One word of a sub-record.
int32_t BL04(const int32_t* id, const int32_t* index, const int32_t* group, const int32_t* subRecord,
             const int32_t* word, int32_t* value);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
