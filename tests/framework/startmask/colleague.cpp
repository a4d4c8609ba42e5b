// One of two users of a shared project, in a process and an installation of their own:
//
//     colleague SHARE LETTER ROUNDS
//
// Each round creates the position LETTER<round> through the start mask, and appends the letter to the input of the
// position SHARED. Prints how many of those changes were reported as stored under that name.
#include "framework/files/path_file.h"
#include "framework/positions/current_position.h"
#include "framework/startmask/start_mask.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/installation/installation.h"

#include <iostream>

namespace vx {
namespace {

void work(const Invocation& invocation, const std::string& letter, int& appended) {
    Program program({.code = "K.503", .version = "4.50m", .relatedCodes = {"K.503"}, .programFiles = {"sxv1.EXE"}},
                    invocation);
    os::writeFile("D:\\" + letter, "ready");
    test::awaitCondition("the other user", [] { return os::listDirectory("D:\\?").size() == 2; });
    for (;;) {
        if (Mask(program) == ProgramState::NewPosition)
            os::writeFile("arb1", program.position().name);
        else
            os::appendFile("arb1", letter);
        if (Pabspr(program) == StoreResult::Stored && program.position().name == "SHARED")
            ++appended;
    }
}

int colleague(const std::string& share, const std::string& letter, int rounds) {
    test::Installation office;
    const test::ScopedVariable login("LOGNAME", "user " + letter);
    std::filesystem::create_directory_symlink(share, office.sandbox.root() / "d");
    recordProject(projectDirectoryOf('D', 1));

    for (int round = 0; round < rounds; ++round) {
        office.user.keys("1" + letter + std::to_string(round) + "{Enter}{Enter}{PgDn}{PgDn}");
        office.user.keys("2SHARED{Enter}{PgDn}{PgDn}{PgDn}{PgDn}");
    }
    office.user.keys("{Esc}");
    int appended = 0;
    const int status = office.run([&](const Invocation& invocation) { work(invocation, letter, appended); }).status;
    std::cout << appended << '\n';
    return status;
}

} // namespace
} // namespace vx

int main(int argc, char** argv) {
    return argc == 4 ? vx::colleague(argv[1], argv[2], std::stoi(argv[3])) : EXIT_FAILURE;
}
