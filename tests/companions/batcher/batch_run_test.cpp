// Batch runs: the batch program's turn, and `vestrix compute` through the real programs without a display.
#include "companions/batcher/batcher.h"
#include "companions/launcher/launcher.h"
#include "framework/batch/batch_list.h"
#include "framework/files/path_file.h"
#include "framework/positions/work_header.h"
#include "platform/os/peers.h"
#include "programs/input/record/input_record.h"
#include "suite/services/peer_names.h"
#include "tests/support/installation/installation.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/results/sections.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace vx::test {
namespace {

using testing::HasSubstr;

// Runs the launcher inside the test process on a complete installation with four samples, whose
// positions are 1 to 4. A test may replace run, the function through which the launcher starts
// programs, to interfere just before they start or to act in their place. The text in out is
// cleared before each run, while errors keeps collecting.
class BatchRun : public testing::Test {
protected:
    // Returns the number of the new position, which names its files and its lock. With the default
    // width the plate can be computed; a width equal to the thickness of 0.01 is refused by the
    // program.
    int addPlate(std::string_view name, float width = 0.2F) {
        return office.addPosition(name, writeInputRecord(thinInput({samplePlate(width, 0.01F, 'Y')})));
    }

    int vestrix(const std::vector<std::string>& arguments) {
        out.str("");
        return runLauncher(arguments, {out, errors, {}, run});
    }

    // Members are built in this order and destroyed in reverse, so the variables are in force for
    // the whole life of the installation.
    ScopedVariable noDisplay[3]{{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
    Installation office{true};
    std::function<int(const os::Command&)> run = os::spawnAndWaitForChain;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(BatchRun, HandsEachWaitingPositionOverOnce) {
    // One call has to pass over the first entry, which is not waiting, report the second, which
    // does not exist in the project, and still hand over the third. The second call then finds
    // nothing left to do.
    const BatchList list{{{"TRAEGER", "K.503", 1, 0}, {"DELETED", "K.503", 2}, {"KRANBAHN", "K.503", 3}}};
    os::writeFile(batchListName, list.write());
    ASSERT_TRUE(handOverNextPosition(Pfadx_readPathFile(), errors));
    const WorkHeader header = os::parseFile(workHeaderName, WorkHeader::parse);
    EXPECT_EQ(header.position.name, "KRANBAHN");
    EXPECT_EQ(header.listFile, "dat0003.003");
    EXPECT_THAT(errors.str(), HasSubstr("DELETED"));
    EXPECT_FALSE(handOverNextPosition(Pfadx_readPathFile(), errors));
}

TEST_F(BatchRun, ComputesTheSamples) {
    EXPECT_EQ(vestrix({"compute"}), 0) << errors.str();
    EXPECT_EQ(out.str(), "TRAEGER: berechnet\nBLECH: berechnet\nKRANBAHN: berechnet\nPLATTENBALKEN: berechnet\n");
    for (int number = 1; number <= 4; ++number)
        EXPECT_TRUE(office.record(number).hasKind(fileKind::list));
}

TEST_F(BatchRun, ReportsEachFailureAndGoesOn) {
    addPlate("square", 0.01F);
    // The position is added with a valid record first, and only then is its input file
    // overwritten.
    os::writeFile(office.positionFile(addPlate("damaged"), fileKind::input), "no record");
    office.lockAs(addPlate("held"), "schulz");
    // The good position comes last, so its line proves that the four failures before it did not
    // end the run. One failure is enough for status 1.
    EXPECT_EQ(vestrix({"compute", "square", "damaged", "held", "unknown", "TRAEGER"}), 1);
    EXPECT_EQ(out.str(), "square: NICHT berechnet - Blech: Die Breite muss größer als die Dicke sein.\n"
                         "damaged: NICHT berechnet - die Berechnung wurde abgebrochen\n"
                         "held: NICHT berechnet - gesperrt von schulz\n"
                         "unknown: NICHT berechnet - gibt es im aktuellen Projekt nicht\n"
                         "TRAEGER: berechnet\n");
}

TEST_F(BatchRun, APositionLockedMeanwhileKeepsItsOlderResultsButDoesNotPass) {
    // The first run leaves results behind for both positions. Without them the test could not show
    // that the mere existence of a results file does not count as success.
    ASSERT_EQ(vestrix({"compute", "TRAEGER", "KRANBAHN"}), 0);
    run = [&](const os::Command& command) {
        // The lock is set after the launcher has made its own checks and before the programs
        // start, so only they can meet it.
        office.lockAs(1, "schulz");
        return os::spawnAndWaitForChain(command);
    };
    EXPECT_EQ(vestrix({"compute", "TRAEGER", "KRANBAHN"}), 1);
    EXPECT_EQ(out.str(), "TRAEGER: NICHT berechnet - gesperrt von schulz\nKRANBAHN: berechnet\n");
    EXPECT_TRUE(os::exists(office.positionFile(1, fileKind::results)));
}

TEST_F(BatchRun, APositionIsComputedOnceItsResultsAndListAreStoredWhateverFailsAfterwards) {
    // The batch program's turn, then the results program on a file that it cannot write; the full disk of a user.
    const struct {
        std::string barred;
        std::string line;
    } cases[] = {
        {std::string(workHeaderName),
         "KRANBAHN: berechnet\n"}, // the hand-over to the next program, after all was stored
        {office.positionFile(3, fileKind::list), "KRANBAHN: NICHT berechnet - die Berechnung wurde abgebrochen\n"},
    };
    // In the first case everything is stored before the failure, so the position counts as
    // computed although the status is still 1. In the second the list itself cannot be written, so
    // it does not count.
    for (const auto& [barred, line] : cases) {
        SCOPED_TRACE(barred);
        run = [&](const os::Command&) {
            // The hand-over writes the work header, one of the barred files, so it must come
            // before the file is made read-only. The results program is then started directly.
            EXPECT_TRUE(handOverNextPosition(Pfadx_readPathFile(), errors));
            // A file must exist before its write permission can be taken away.
            if (!os::exists(barred))
                os::writeFile(barred, "old");
            makeReadOnly(barred);
            return os::spawnAndWaitForChain({"sxv2"});
        };
        // The capture works on the file descriptor, so it also holds what the started programs
        // write.
        testing::internal::CaptureStderr();
        EXPECT_EQ(vestrix({"compute", "KRANBAHN"}), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(barred.substr(barred.size() - 4)));
        EXPECT_EQ(out.str(), line);
        // Write permission is given back so that the next case and the clean-up can change the
        // file again.
        std::filesystem::permissions(os::hostPath(barred), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

TEST_F(BatchRun, AFormatThatIsNoneNamesItsMaskFileMaskAndLine) {
    // The format of the stress points' lines in millimetres, the sixth line of mask 51: no format, and one whose first
    // item takes a text where the point's number is written. Then the kind of section in the computation text, whose
    // own refusal of a number too large for its field must not hide the fault of the format.
    const std::string original = os::readFile("sxvaus.msk");
    const struct {
        std::string format;
        std::string start;
        std::string line;
        std::string fault;
    } cases[] = {
        {"(I3,I8,2F10.1,I7,I8,2F10.1)", "(F", "Maske 51, Textzeile 6", "Fehler bei Zeichen 3."},
        {"(I3,I8,2F10.1,I7,I8,2F10.1)", "(A", "Maske 51, Textzeile 6", "Das Feld verlangt einen Text."},
        {"(2I3,1X,F15.6)", "(2A", "Maske 10, Textzeile 1", "Das Feld verlangt einen Text."},
    };
    for (const auto& [format, start, line, fault] : cases) {
        SCOPED_TRACE(start);
        // Each case starts from the untouched masks, so the fault of one does not reach the next.
        // The start replaces as many characters as it has, which leaves the file's length and its
        // line numbers unchanged: "(I3," becomes "(F3,".
        std::string masks = original;
        os::writeFile("sxvaus.msk", masks.replace(masks.find(format), start.size(), start));
        testing::internal::CaptureStderr();
        EXPECT_EQ(vestrix({"compute", "BLECH"}), 1);
        const std::string changed = start + format.substr(start.size());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("sxvaus.msk: " + line + ": Format \"" + changed + "\": " + fault + "\n"));
        EXPECT_THAT(out.str(), HasSubstr("BLECH: NICHT berechnet"));
    }
}

TEST_F(BatchRun, TakesSixtyPositionsAtATime) {
    // With the four samples this makes 61 positions, one more than a batch takes.
    for (int number = 5; number <= 61; ++number)
        addPlate(std::to_string(number));
    std::vector<std::size_t> batches;
    run = [&](const os::Command&) {
        // Reads the list that the launcher has just written. Returning 1 without computing shows
        // that a failed batch does not keep the next from starting, and that each position still
        // gets its line.
        batches.push_back(os::parseFile(batchListName, BatchList::parse).entries.size());
        return 1;
    };
    EXPECT_EQ(vestrix({"compute"}), 1);
    EXPECT_THAT(batches, testing::ElementsAre(60, 1));
    EXPECT_EQ(std::ranges::count(out.str(), '\n'), 61);
}

TEST_F(BatchRun, LeavesTheFilesOfARunningProgramAlone) {
    // The lock is held until the end of the test, as a running program would hold it. The launcher
    // must notice it before it writes the batch list.
    const auto running = os::InstanceLock::tryAcquire(instanceLockName);
    const std::string list = os::readFile(batchListName);
    EXPECT_EQ(vestrix({"compute"}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("läuft"));
    EXPECT_EQ(os::readFile(batchListName), list);
}

} // namespace
} // namespace vx::test
