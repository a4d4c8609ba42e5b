// The position lock and the stored dates, for callers that hold only a number and a directory.
#include "suite/services/locking.h"

#include "base/code_page.h"
#include "suite/project/position_list.h"
#include "suite/resources/resources.h"
#include "suite/services/boundary.h"

using namespace vx;

namespace {

constexpr std::size_t longestUserName = 254;

void copyOut(std::string_view text, char* buffer) {
    buffer[text.copy(buffer, text.size())] = '\0';
}

} // namespace

void get_name(char* name) {
    attempt([&] { copyOut(currentUserName().substr(0, longestUserName), name); });
}

int modify_date(const char* fileName, char* date) {
    return attempt([&] { copyOut(storedDateForm(os::modificationTime(windowsToDos(fileName))), date); }) ? 0 : -1;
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
