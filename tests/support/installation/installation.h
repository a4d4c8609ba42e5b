// A complete throw-away installation, in which a test runs whole programs in its own process:
//
//     test::Installation office;                        // project "Beispiele", empty; user "meier"
//     office.addPosition("P1", inputBytes);
//     office.user.keys("3P1{Enter}{Enter}");            // the start mask takes a digit without Enter
//     const test::ProgramRun run = office.run(Sxv1);
//     EXPECT_EQ(run.successor->command, os::Command{"sxv2.EXE"});
//     office.run(Sxv2);                                 // the successor is only noted, never started
#pragma once

#include "framework/positions/program.h"
#include "platform/window/scripted.h"
#include "tests/support/sandbox.h"

#include <optional>
#include <string>
#include <vector>

namespace vx::test {

/// How a program ended.
struct ProgramRun {
    int status = 0;
    std::optional<Successor> successor; ///< nothing when it named none
};

/// Names are UTF-8. The program folder is the current directory.
class Installation {
public:
    /// With `withSamples` the project holds the shipped sample positions.
    explicit Installation(bool withSamples = false);

    /// Runs `program` against the steps given to `user`, which it must use up.
    ProgramRun run(const std::function<void(const Invocation&)>& program, std::vector<std::string> arguments = {});

    /// Stores a complete position of the section programs in the current project, and returns its number.
    int addPosition(std::string_view name, std::string_view input, const Description& description = {});
    /// Writes `arbi` and `STAP` for that position and `mode` into `STAPCOM`, as before a start of the results program.
    void handOver(std::string_view name, PrintMode mode = PrintMode::Screen);
    /// Sets line 22 of `STAPCOM`, which tells `sxv1` what to do with the position on its command line.
    void request(ProgramState state);
    /// Lets another user hold a position.
    void lockAs(int number, std::string_view otherUser);

    /// The current project as it is now.
    Project project() const;
    PositionRecord record(int number) const;
    /// The DOS path of a position's file.
    std::string positionFile(int number, int kind) const { return project().positionFile(number, kind); }
    /// The texts of all message boxes so far.
    std::vector<std::string> messages() const;

    Sandbox sandbox;
    window::ScriptedBackend user;

private:
    ScopedVariable login_{"LOGNAME", "meier"};
};

} // namespace vx::test
