// Running an interactive program.
#include "framework/shell/program_end.h"

#include <cerrno>

#include "base/code_page.h"
#include "platform/os/files.h"
#include "platform/window/window.h"
#include "suite/services/kitbase.h"

namespace vx {
namespace {

void report(const Error& error) {
    window::showMessage({"Fehler", error.what(), window::MessageIcon::Warning});
}

/// A file that is missing or barred gets the suite's box for failed opens; damage and a full disk speak for themselves.
void report(const os::FileError& error) {
    const bool missing = error.code() == ENOENT || error.code() == ENOTDIR;
    const bool barred = error.code() == EACCES || error.code() == EISDIR || error.code() == EROFS;
    if (missing || barred)
        Error_Message_Openan(dosToWindows(error.path()).c_str(), missing ? 0 : error.code());
    else
        report(static_cast<const Error&>(error));
}

} // namespace

int runProgram(const std::function<void()>& program) {
    try {
        if (os::isDirectory(os::installedProgramFolder))
            os::changeDirectory(os::installedProgramFolder);
        program();
        return 0;
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const os::FileError& error) {
        report(error);
    } catch (const Error& error) {
        report(error);
    }
    return failureStatus;
}

} // namespace vx
