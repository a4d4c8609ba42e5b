// The results program as a whole: its files, its lock and its successor.
#include "base/code_page.h"
#include "framework/positions/work_header.h"
#include "programs/input/record/input_record.h"
#include "programs/results/output.h"
#include "programs/results/progress_window.h"
#include "programs/results/results_program.h"
#include "tests/support/installation/installation.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/results/sections.h"
#include "tests/support/samples/samples.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

namespace vx::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Runs the results program (`Sxv2`) in a test installation and checks what a run leaves behind. A
// test enters a position, which stores its input record and hands it over as the next one to
// compute; `office.run` then returns the status and the successor command, and the test reads the
// position's files, its lock and the work header. Each test gets a fresh `Installation`, so the
// first position entered has number 1, and the tests count on that. The last two tests do without
// a run: one parses results against different inputs, the other drives the progress window
// directly.
const SectionInput beam = solidInput({rectanglePart({}, 0.3F, 0.5F)});

class ResultsProgram : public testing::Test {
protected:
    /// Makes `input` the position that the next run computes, and returns its number.
    int enter(std::string_view name, const SectionInput& input, PrintMode mode = PrintMode::Screen) {
        // `handOver` gets only the name, so the position and its input must already have been
        // added.
        const int number = office.addPosition(name, writeInputRecord(input));
        office.handOver(name, mode);
        return number;
    }

    // Returns the bytes as stored. `list` also passes them through `fromDos`, so that expected
    // texts with umlauts can be written as they are in this source.
    std::string file(int number, int kind) const { return os::readFile(office.positionFile(number, kind)); }
    std::string list(int number) const { return fromDos(file(number, fileKind::list)); }
    // Asks under a name that no test uses as holder, so a lock left behind by the program's own
    // run counts too.
    bool isLocked(int number) const { return office.record(number).isHeldByOther("somebody else"); }

    /// The texts of the list's control records of one command.
    std::vector<std::string> records(int number, PrintCommand command) const {
        std::vector<std::string> texts;
        // Parses the raw file, not the converted text of `list`. `get_if` gives null for the other
        // kinds of print record, which are passed over; the order of the list is kept.
        for (const PrintRecord& record : parsePrintList(file(number, fileKind::list)))
            if (const auto* control = std::get_if<ControlRecord>(&record); control && control->command == command)
                texts.emplace_back(trim(control->text));
        return texts;
    }

    Installation office;
};

TEST_F(ResultsProgram, ListsAPositionAndShowsTheList) {
    enter("P1", beam);
    // A list from an earlier run must be replaced, not extended; the check for "older" below
    // depends on this file.
    os::writeFile(office.positionFile(1, fileKind::list), "an older list");
    const ProgramRun run = office.run(Sxv2);

    // `enter` defaults to `PrintMode::Screen`, so the list viewer follows and is told the project
    // directory and the position's name. In batch mode the successor is BATCHER, as the next test
    // shows.
    EXPECT_THAT(run.successor.value().command,
                ElementsAre("Lister32.exe", "/s", "sxv1", "/prj", "C:\\Beispiele", "/pos", "P1"));
    // The beam measures 0.3 by 0.5, which gives 0.15 in the results file below and 1500.000 cm2 in
    // the list.
    EXPECT_THAT(list(1), AllOf(HasSubstr("Rechteck"), HasSubstr("1500.000 cm2"), Not(HasSubstr("older"))));
    // The run only reads the input; its bytes must come out unchanged.
    EXPECT_EQ(file(1, fileKind::input), writeInputRecord(beam));
    EXPECT_NEAR(compute::parseResults(file(1, fileKind::results)).solid.value().ideal.a, 0.15, 1e-6);
    EXPECT_TRUE(office.record(1).hasKind(fileKind::list));
    EXPECT_FALSE(isLocked(1));
    EXPECT_EQ(os::parseFile(workHeaderName, WorkHeader::parse).commandLine, "BATCHER.EXE");
}

TEST_F(ResultsProgram, ListsTheErrorOfAFailedComputation) {
    // Width and thickness are both 0.01, and the computation accepts only a width larger than the
    // thickness.
    enter("P1", thinInput({samplePlate(0.01F, 0.01F, 'Y')}), PrintMode::Batch);
    EXPECT_THAT(office.run(Sxv2).successor.value().command, ElementsAre("BATCHER"));
    // The message stands where the section values would have been, so the heading of the centroid
    // must be missing.
    EXPECT_THAT(list(1), AllOf(HasSubstr("Breite b"), HasSubstr("Die Breite muss größer als die Dicke sein."),
                               Not(HasSubstr("Schwerpunkt S"))));
    EXPECT_THAT(compute::parseResults(file(1, fileKind::results)).error, testing::FieldsAre(1004, 2, 22, 0));
    // A computation that refuses its input is still a completed run: the list is written and
    // entered in the record. Compare the file failures further down, where no list is entered.
    EXPECT_TRUE(office.record(1).hasKind(fileKind::list));
}

TEST_F(ResultsProgram, PrintsWhatTheOptionsAskFor) {
    SectionInput input = sampleInput("BLECH");
    input.options.set(Option::InputPicture, false);
    enter("all", input);
    office.run(Sxv2);
    // `IsSupersetOf` leaves room for further headings; the pictures below are compared exactly,
    // names and order included.
    EXPECT_THAT(records(1, PrintCommand::Heading),
                testing::IsSupersetOf({"Bleche des Rechenmodells", "Normalspannungen", "Schubspannungen"}));
    // Three of the section, one for the normal stresses of both load cases, and one each for their shear stresses.
    EXPECT_THAT(records(1, PrintCommand::Picture),
                ElementsAre("dat0001.101", "dat0001.102", "dat0001.103", "dat0001.104", "dat0001.105", "dat0001.106"));

    // The changed input becomes position 2, whose picture names start again at 101. Of the six
    // pictures before, the three of the section go with their option and the two of the shear
    // stresses with the cut lines, which leaves one.
    input.stress.cutLines.clear();
    for (const Option word : {Option::ExtraTables, Option::SectionPictures})
        input.options.set(word, false);
    enter("no cuts", input);
    office.run(Sxv2);
    // The leading line break limits the check to a heading at the start of a line; the word may
    // still occur within one.
    EXPECT_THAT(list(2), AllOf(HasSubstr("Normalspannungen"), Not(HasSubstr("\nSchubspannungen")),
                               Not(HasSubstr("Bleche des Rechenmodells"))));
    EXPECT_THAT(records(2, PrintCommand::Picture), ElementsAre("dat0002.101"));
}

TEST_F(ResultsProgram, SaysInATubesShearPictureWhatItLacks) {
    // The load is a shear force alone, with a cut that is searched for, so that there is a shear
    // picture to look at.
    const StressInput stress{.loadCases = {{.shearZ = 50}}, .cutLines = {{.kind = CutKind::Search}}};
    for (const ShapeKind kind : {ShapeKind::RoundTube, ShapeKind::RectangularTube}) {
        SectionInput input = loaded(thinInput({shippedProfile(kind)}), stress);
        input.options.set(Option::ShearStressPictures, true);
        const int number = enter(std::to_string(static_cast<int>(kind)), input);
        office.run(Sxv2);
        // The shear pictures come last in the list, hence `back()`.
        const std::string picture = office.project().directory() + records(number, PrintCommand::Picture).back();
        EXPECT_THAT(os::readFile(picture), HasSubstr("ohne Schub aus Querkraft"));
    }
}

TEST_F(ResultsProgram, LeavesAColleaguesPositionAlone) {
    enter("P1", beam);
    office.lockAs(1, "schulz");
    // Read before the run, so that the last check can tell whether the run has written to the
    // header.
    const std::string header = os::readFile(workHeaderName);
    // The position was entered for the screen, yet the viewer is not started, as there is no new
    // list to show.
    EXPECT_THAT(office.run(Sxv2).successor.value().command, ElementsAre("BATCHER"));
    EXPECT_FALSE(os::exists(office.positionFile(1, fileKind::list)));
    EXPECT_EQ(office.record(1).text(PositionRecord::holder), "schulz");
    EXPECT_EQ(os::readFile(workHeaderName), header);
}

TEST_F(ResultsProgram, StopsAtAFileThatFailsAndReleasesTheLock) {
    const SectionInput faulty = thinInput({samplePlate(0.01F, 0.01F, 'Y')});
    const auto remove = [](const std::string& path) { os::removeFiles(path); };
    const auto protect = [](const std::string& path) {
        // Creates the file empty and then write-protects it, so that the program fails when it
        // writes there.
        os::writeFile(path, "");
        makeReadOnly(path);
    };
    // The order matters: the loop enters these as positions 1 to 5, and the numbers in dat0002,
    // dat0003 and dat0004 must match the second, third and fourth round.
    const std::pair<std::string, void (*)(const std::string&)> mishaps[] = {{"stap", remove},
                                                                            {"..\\W1\\D1\\dat0002.001", remove},
                                                                            {"..\\W1\\D1\\dat0003.008", protect},
                                                                            {"..\\W1\\D1\\dat0004.003", protect},
                                                                            {"velmor.err", remove}};
    for (const auto& [path, spoil] : mishaps) {
        SCOPED_TRACE(path);
        // Without a backslash `rfind` gives `npos`, and adding 1 wraps to 0, so "stap" is kept
        // whole.
        const std::string name = path.substr(path.rfind('\\') + 1);
        const int number = enter(name, faulty); // which leaves a sound input in the work file
        // Must follow `enter`, which writes the position's input and would otherwise put back a
        // file that was removed.
        spoil(path);
        // A file that fails ends the run with status 1 and a last message that names the file. The
        // message is lowered because its spelling of the name may use capitals.
        EXPECT_EQ(office.run(Sxv2).status, 1);
        EXPECT_THAT(lowerCase(office.messages().back()), HasSubstr(name));
        EXPECT_FALSE(office.record(number).hasKind(fileKind::list));
        EXPECT_FALSE(isLocked(number));
    }
}

TEST_F(ResultsProgram, RefusesTheResultsOfAnotherSection) {
    const StressInput stress{.loadCases = {{.normalForce = 1}}};
    const SectionInput twoParts = solidInput({rectanglePart({}, 1, 1), rectanglePart({1, 0}, 1, 1)});
    const std::string bytes = compute::writeResults(resultsOf(loaded(twoParts, stress)));
    // The matching input comes first, to show that the refusals below are due to the section and
    // not to the bytes.
    EXPECT_NO_THROW(parseResultsOf(loaded(twoParts, stress), bytes));
    const ThinElement plate = samplePlate(0.2F, 0.01F, 'Y');
    // In turn: one part instead of two, the right parts without their load case, and two thin
    // plates, which agree in number but not in kind.
    for (const SectionInput& other : {loaded(beam, stress), twoParts, loaded(thinInput({plate, plate}), stress)})
        EXPECT_THROW(parseResultsOf(other, bytes), DataError);
}

TEST_F(ResultsProgram, ShowsTheBarOnlyForABatch) {
    const BatchList five{{{"A", "K.503", 1, 0}, {"B", "K.503", 2, 0}, {"C", "K.503", 3, 0}, {"D"}, {"E"}}};
    // 40 is two of five, although three entries carry a program and a number; one of those three
    // does not count as done. The empty list below must give 0 and not divide by its length.
    EXPECT_EQ(percentDone(five), 40);
    EXPECT_EQ(percentDone({}), 0);

    Program program({.code = sectionProgramCode}, {});
    Berwin progress(program.console());
    // A list of one entry is no batch, so the bar's caption must stay away. The texts passed
    // through `Berakt1` replace the first one instead of joining it.
    progress.Berwin_show("C", {{five.entries[2]}}, "erstens");
    progress.Berakt1()("zweitens", "genauer");
    EXPECT_THAT(office.user.screen(), AllOf(HasSubstr("zweitens"), HasSubstr("genauer"), Not(HasSubstr("erstens")),
                                            Not(HasSubstr("Berechnete Positionen"))));
    progress.Berwin_show("C", five, "erstens");
    EXPECT_THAT(office.user.screen(), HasSubstr("Berechnete Positionen"));
}

} // namespace
} // namespace vx::test
