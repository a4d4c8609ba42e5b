// The part of libkitbase's C interface that locks positions. `directory` is a project directory that ends in a
// backslash; positions count from 1. A list that cannot be opened holds no lock and takes none.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/// Copies the user's login name, or "ANONYMOUS", into a buffer of 256 bytes.
void get_name(char* name);
/// Copies the day of the file's last change as "MM/DD/YYY" into a buffer of 10 bytes, and returns 0. Without the
/// file, the buffer stays as it is.
int modify_date(const char* fileName, char* date);

/// `held` becomes 1 when another user holds the position, else 0.
void IsPositionLocked(int32_t position, int32_t* held, const char* directory);
/// Makes `user` the holder.
void LockPosition(int32_t position, const char* user, const char* directory);
void UnLockPosition(int32_t position, const char* directory);
/// Tells the user that somebody else holds the position. The owner may be null.
void Message_LockPosition(void* owner);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif
