// The position lock and the stored dates, for callers that hold only a number and a directory.
#include "suite/services/locking.h"

#include "base/code_page.h"
#include "suite/project/position_list.h"
#include "suite/resources/resources.h"
#include "suite/services/boundary.h"

using namespace vx;

namespace {

// The buffers that callers pass, each with room for the NUL.
constexpr std::size_t nameBuffer = 255; // of 256: the name is never longer than 254 characters
constexpr std::size_t dateBuffer = 10;

} // namespace

void get_name(char* name) {
    attempt([&] { copyOut(currentUserName(), name, nameBuffer); });
}

int modify_date(const char* fileName, char* date) {
    const bool copied =
        attempt([&] { copyOut(storedDateForm(os::modificationTime(windowsToDos(fileName))), date, dateBuffer); });
    return copied ? 0 : -1;
}

void IsPositionLocked(int32_t position, int32_t* held, const char* directory) {
    *held = resultOr(false, [&] {
        return readPositionList(windowsToDos(directory)).at(position - 1).isHeldByOther(currentUserName());
    });
}

void LockPosition(int32_t position, const char* user, const char* directory) {
    attempt([&] { PositionListUpdate(windowsToDos(directory)).lock(position, user); });
}

void UnLockPosition(int32_t position, const char* directory) {
    attempt([&] { PositionListUpdate(windowsToDos(directory)).unlock(position); });
}

void Message_LockPosition(void*) {
    attempt([] {
        window::showMessage({std::string(loadMessageString(positionLockedCaption)),
                             std::string(loadMessageString(positionLockedText)), window::MessageIcon::Information});
    });
}
