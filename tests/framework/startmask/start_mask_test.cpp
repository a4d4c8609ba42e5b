// Journeys through the start mask, its dialogs, the batch screen and the command line.
#include "base/records.h"
#include "companions/launcher/installation.h"
#include "framework/fields/field.h"
#include "framework/files/path_file.h"
#include "framework/positions/current_position.h"
#include "framework/screen/status_line.h"
#include "framework/startmask/start_mask.h"
#include "suite/services/kitbase.h"
#include "tests/support/installation/installation.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The input of a position is one line of text.
void editLine(Program& program) {
    // A new position starts with an empty line; otherwise the work file could still offer the
    // input of the position before it.
    if (program.state() == ProgramState::NewPosition)
        os::writeFile("arb1", "");
    Eas_statusLine(program.console());
    // The same 2 is expected from savedAtMask() after a temporary store.
    program.input().mask = 2;
    const auto line = Alfein(program.console(), {.cell = {10, 10}, .length = 20, .text = os::readFile("arb1")});
    program.input().result = line.exit;
    // Any other exit stores nothing here. It is left in input().result, and the next turn of the
    // loop in lineEditor passes it on to Mask or Modifi.
    if (line.exit == FieldExit::Enter) {
        os::writeFile("arb1", trimRight(line.value));
        Pabspr(program);
    }
}

// The program under test. Its loop has no way out of its own: a run ends inside Mask, Modifi or
// Chai30_exitAndChain. One argument on the command line selects Modifi with that name; without it
// the start mask is shown.
void lineEditor(const Invocation& invocation) {
    Program program(
        {.code = "K.503", .version = "4.50m", .relatedCodes = {"K.503"}, .programFiles = {"sxv1.EXE", "sxv2.EXE"}},
        invocation);
    program.shell().hooks().save = [&] { Pabspr(program, StoreKind::Temporary); };
    // The digit in the text is not the one on the screen: the choice appears as number 5, after
    // the four built-in ones, but still returns state 9.
    const std::array extra{ExtraChoice{ProgramState{9}, " Eigenes                   9 "}};
    const std::optional<std::string> name = invocation.soleArgument();
    for (;;) {
        const ProgramState state = name ? Modifi(program, *name) : Mask(program, extra);
        // These two states skip the editor and name themselves as successor, so a test can see
        // which one was reached: "state5" for the listing, "state9" for the extra choice.
        if (state == ProgramState::PrintListing || state == extra[0].state)
            Chai30_exitAndChain(program, "state" + std::to_string(static_cast<int>(state)));
        editLine(program);
        // A change started from the command line ends with the first Enter, and its blank
        // successor arrives in the tests as an empty command. A new position does not end here but
        // goes back to Modifi.
        if (name && state == ProgramState::ChangePosition && program.input().result == FieldExit::Enter)
            Chai30_exitAndChain(program, " ");
    }
}

constexpr const char* pastDescription = "{PgDn}{PgDn}";
// Stops in the description, so that a test can leave from there; pastDescription then leads on to
// the line editor.
constexpr const char* changeP1 = "2P1{Enter}{PgDn}{PgDn}";

// A test first queues keys, expectations and steps, and run() then plays them against lineEditor.
// What is passed to then() executes at its place in that script, while the program is running;
// plain statements between the queued lines execute at once, before the run.
class StartMask : public testing::Test {
protected:
    /// The successor's command; "-" when none was named.
    os::Command run(std::vector<std::string> arguments = {}) {
        // An empty command is a different result from "-": it is what leaving the mask with Esc
        // gives.
        return office.run(lineEditor, std::move(arguments)).successor.value_or(Successor{{"-"}}).command;
    }
    // Reads the stored file of the position, not the work file arb1, so it shows what a store
    // really wrote.
    std::string input(int number) const { return os::readFile(office.positionFile(number, fileKind::input)); }
    std::string holder(int number) const { return office.record(number).text(PositionRecord::holder); }
    // Lines count from 1, and at() throws when the file is too short instead of reading past its
    // end.
    static std::string line(std::string_view file, int number) { return splitLines(os::readFile(file)).at(number - 1); }

    test::Installation office;
    // Refers into office, which therefore has to be declared first.
    window::ScriptedBackend& user = office.user;
};

TEST_F(StartMask, ShowsTheProjectAndFiveChoices) {
    user.expect("Beispiele").expect("Neue Position").expect("Eigenes                   5");
    user.idle().then([&] { EXPECT_THAT(user.text(25, 2, 10), testing::MatchesRegex(" ..:..:.. ")) << "the clock"; });
    user.click("Eigenes");
    EXPECT_THAT(run(), ElementsAre("state9"));
    EXPECT_TRUE(os::exists(office.project().directory() + "LPOSN"));
}

TEST_F(StartMask, CreatesAPositionAndOffersItAtTheNextStart) {
    office.addPosition("ALT", "old");
    // A name with a wildcard finds no position still to be made, not even one that fits.
    user.keys("1ALT{Enter}A*{Enter}").then([&] { EXPECT_FALSE(user.shows(" ALT ")); });
    // PgUp twice leads from the description back to the name. It must still be there, and Achse C
    // then replaces the Achse B typed before.
    user.keys("Q?{Enter}Träger{Enter}{Enter}").keys("Achse B{Enter}{PgUp}{PgUp}");
    user.expect("Träger").keys("{Enter}{Enter}Achse C{Enter}").keys(pastDescription).keys("new{Enter}{Esc}");
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_THAT(office.messages(),
                ElementsAre(HasSubstr("schon vergeben"), HasSubstr("gibt es in diesem Projekt nicht"),
                            HasSubstr("gibt es in diesem Projekt nicht")));
    EXPECT_EQ(input(2), "new");
    EXPECT_EQ(office.project().description(2).lines[0], "Achse C");
    // This line carries the state as a number, not the key pressed: a new position gives 1, and a
    // listing, chosen with key 4, gives 5.
    EXPECT_EQ(line("stapcom", 22), "1");

    // The second start offers the name of the last position without any typing.
    user.keys("2").expect("Träger").keys("{Esc}{Esc}");
    run();
}

TEST_F(StartMask, AChangeHoldsTheLockUntilItEndsInAnyWay) {
    office.addPosition("P1", "old");
    const std::string described = pastDescription;
    // The first two endings leave from the description, the other three from the editor. The last
    // one alone stores, which is why the input is "new" at the end.
    for (const std::string& ending : {std::string("{Esc}"), std::string("{PgUp}{Esc}"), described + "{PgUp}{Esc}",
                                      described + "{Esc}{Esc}", described + "{F11}new{Enter}"}) {
        user.keys(changeP1).then([&] { EXPECT_EQ(holder(1), "meier"); }).keys(ending);
        user.expect("Neue Position").then([&] { EXPECT_EQ(holder(1), "") << ending; });
    }
    user.keys("{Esc}");
    run();
    EXPECT_EQ(input(1), "new");
    EXPECT_THAT(office.messages(), IsEmpty());
}

TEST_F(StartMask, ATypedDescriptionLineIsKeptHoweverItIsLeftButWithEsc) {
    office.addPosition("P1", "old", {{"Halle"}});
    const auto lineThree = [&] { return office.project().description(1).lines[2].trimmed(); };
    // PgDn twice is the mask's own hint; the others move first, and a click goes to the first line.
    const std::array<std::string, 5> endings{"", "{Up}", "{Down}", "{PgUp}", "click"};
    for (const std::string& ending : endings) {
        // The index in the array plus one makes each text different, from ZEILE 1 to ZEILE 5. A
        // line that was lost would show the number of the round before.
        const std::string typed = "ZEILE " + std::to_string(&ending - endings.data() + 1);
        user.keys("2P1{Enter}{PgDn}{PgDn}{Down}{Down}").type(typed);
        if (ending == "click")
            user.click("Halle");
        else
            user.keys(ending);
        // The text is captured by value, because it ends with this turn of the loop while the
        // steps run later, inside run().
        user.keys("{PgDn}").then([&, typed] { EXPECT_TRUE(user.shows(typed)); }).keys("{PgDn}{Enter}");
        user.expect("Neue Position").then([&, typed] { EXPECT_EQ(lineThree(), typed); });
    }
    // Esc drops the typed text, so the third line keeps ZEILE 5 from the last round.
    user.keys("2P1{Enter}{PgDn}{PgDn}{Down}{Down}VERWORFEN{Esc}").expect("Neue Position").keys("{Esc}");
    run();
    EXPECT_EQ(lineThree(), "ZEILE 5");
    EXPECT_EQ(office.project().description(1).lines[0], "Halle");
}

TEST_F(StartMask, ALineEditedAfterACursorKeyKeepsItsOtherCharacters) {
    // Typed over from the first key, a line that is kept however it is left would lose all but its first letter.
    office.addPosition("P1", "old", {{"Halle"}});
    // Five steps to the right put the cursor behind "Halle", and the n is added there: "Hallen".
    user.keys("2P1{Enter}{PgDn}{PgDn}{Right*5}n{Down}{PgDn}{PgDn}{Enter}").expect("Neue Position").keys("{Esc}");
    run();
    EXPECT_EQ(office.project().description(1).lines[0].trimmed(), "Hallen");
}

TEST_F(StartMask, AnotherUsersPositionOpensButIsNotStored) {
    office.addPosition("P1", "old");
    // The holder's name begins with that of the user at work, "meier", so a comparison of the
    // beginning alone would take the lock for the user's own.
    office.lockAs(1, "meiers");
    // The first pass tries to store with Enter, the second leaves with Esc. Neither may change the
    // input or take over the lock.
    user.keys(changeP1).keys(pastDescription).keys("new{Enter}");
    user.keys(changeP1).keys(pastDescription).keys("{Esc}").expect("Neue Position").keys("{Esc}");
    run();
    EXPECT_EQ(user.messages().size(), 3U);
    EXPECT_EQ(input(1), "old");
    EXPECT_EQ(holder(1), "meiers");
}

TEST_F(StartMask, AStoreThatFailsSaysThatThePositionIsStillHeld) {
    office.addPosition("P1", "old");
    // Optional, so that the disk can fill up in the middle of the script and have room again
    // before the end.
    std::optional<test::FullDisk> full;
    // The disk fills after the position has been opened, so that it is the store that fails and
    // not the opening.
    user.keys(changeP1).keys(pastDescription).then([&] { full.emplace(1000); }).keys("new{Enter}");
    user.expect("Neue Position").then([&] { full.reset(); }).keys("{Esc}");
    run();
    EXPECT_THAT(office.messages(),
                ElementsAre(testing::AllOf(HasSubstr("nicht gespeichert"), HasSubstr("bleibt für Sie gesperrt"))));
    EXPECT_EQ(input(1), "old");
    // The message was right when it was shown. The lock goes later, once there is room again and
    // the program is left.
    EXPECT_EQ(holder(1), "");
}

TEST_F(StartMask, AnUnfinishedInputIsSavedOnRequestButCannotBeComputed) {
    user.keys("1P1{Enter}{Enter}").keys(pastDescription);
    // Somebody else takes the proposed number meanwhile, and holds that position.
    user.then([&] { office.lockAs(office.addPosition("OTHER", "theirs"), "huber"); }).keys("{Esc}").answer("Ja");
    // Computing in the batch screen and listing are both refused for the unfinished position,
    // which makes the two messages below.
    user.keys("3P1{Enter}{Esc}4P1{Enter}{Esc}{Esc}");
    run();
    EXPECT_EQ(office.project().Possr("P1")->savedAtMask(), 2);
    // Position 1 belongs to OTHER and stays with huber; P1 had to move on to number 2, and its
    // lock is gone.
    EXPECT_EQ(holder(1) + "/" + holder(2), "huber/");
    EXPECT_EQ(line("arbi", 4), "    2");
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("zeitwilig"), HasSubstr("zeitwilig")));
}

TEST_F(StartMask, ACopyLeavesItsSourceToOthers) {
    office.addPosition("P1", "source", {{"Halle"}});
    {
        // The inner block ends the list update before the program starts to work on the same list.
        PositionListUpdate list(office.project().directory());
        PositionRecord source = list.record(1);
        // A creator other than the user at work shows that the copy takes this field over from its
        // source.
        source.set(PositionRecord::creator, "schulz");
        list.write(1, source);
    }
    // A pattern as the copy's name goes back to the copy flag without a word; the source's own name is answered.
    user.keys("2P1{Enter}J{Enter}").expect("Vorlage").keys("P*{Enter}{Enter}P1{Enter}{Enter}P2{Enter}{Enter}");
    user.expect("Halle").keys(pastDescription).expect("source");
    // Meanwhile another user changes P1.
    user.then([&] {
            // Read inside the step, so that the change builds on the record as it is at that
            // moment. P2 is already open then, and storing it must not write the old record of P1
            // back.
            Position theirs = office.project().Possr("P1").value();
            theirs.shortText = "von huber";
            office.project().Plwr(theirs, "4.50m");
            office.lockAs(1, "huber");
        })
        .keys("{Enter}{Esc}");
    run();
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("Name der Kopie")));
    EXPECT_EQ(office.record(2).text(PositionRecord::name), "P2");
    EXPECT_EQ(office.record(2).text(PositionRecord::creator), "schulz");
    EXPECT_EQ(input(2), "source");
    EXPECT_EQ(holder(1), "huber");
    EXPECT_EQ(office.record(1).text(PositionRecord::shortText), "von huber");
}

TEST_F(StartMask, APositionWhoseFileCannotBeCopiedDoesNotOpen) {
    office.addPosition("P1", "one");
    office.addPosition("P2", "two");
    test::makeReadOnly(office.positionFile(1, fileKind::input));
    user.keys(changeP1).expect("ändern oder kopieren").keys("{Esc}");
    // The work file still holds another position's input, which the copy must not pass off as P1's.
    os::writeFile("arb1", "two");
    user.keys("2P1{Enter}J{Enter}P3{Enter}{Enter}").expect("Name der Kopie").keys("{Esc}");
    // The batch screen and the listing need the same file and have to fail like the change and the
    // copy before them.
    user.keys("3P1{Enter}{Enter}{Esc}4P1{Enter}{Esc}{Esc}");
    EXPECT_THAT(run(), IsEmpty());
    office.request(ProgramState::ChangePosition);
    EXPECT_THAT(run({"P1"}), ElementsAre("-"));
    // One message for each way in: change, copy, batch screen, listing and command line. All of
    // them name the input file of position 1.
    EXPECT_THAT(office.messages(), testing::AllOf(testing::SizeIs(5), testing::Each(HasSubstr("dat0001.001"))));
    EXPECT_EQ(holder(1), "");
    EXPECT_EQ(line("arbi", 9), padded("", positionNameWidth)) << "no position was opened";
}

TEST_F(StartMask, TheSelectionListShowsWhatFitsAndScrolls) {
    office.addPosition("STUETZE", "column");
    // Seventeen matches are more than the list shows at once, so reaching the last one makes it
    // scroll.
    for (int number = 1; number <= 17; ++number)
        office.addPosition("T" + std::to_string(number), "beam " + std::to_string(number));
    user.keys("2Z*{Enter}").click(6, 35).expect("STUETZE").keys("{Esc}T*{Enter}");
    // Sixteen steps down from T1 reach T17, whose input is "beam 17".
    user.then([&] { EXPECT_FALSE(user.shows("STUETZE")); }).keys("{Down*16}{Enter}{PgDn}{PgDn}");
    user.keys(pastDescription).expect("beam 17").keys("{Enter}{Esc}");
    run();
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("gibt es in diesem Projekt nicht")));
}

TEST_F(StartMask, TheSelectionListOffersTheMatchesThatItWroteIntoItsWorkFile) {
    office.addPosition("STUETZE", "column");
    office.addPosition("T1", "beam 1");
    office.addPosition("T2", "beam 2");
    // 4 * 36 = 144 characters, longer than the two records that will be written over its
    // beginning.
    const std::string older(4 * 36, 'Z'); // an earlier selection of four
    os::writeFile("pos_dum", older);
    // Records of 36 bytes: name, number (I5), program code, mark (I2), 8 blanks. Those after the matches stay.
    const std::string blanks(8, ' ');
    // Each record adds up to 16 + 5 + 5 + 2 + 8 = 36 bytes. T1 has number 2 because STUETZE took
    // 1. Two matches replace 72 bytes, and the other 72 stay.
    const std::string expected = padded("T1", 16) + "    2" + "K.503" + " 0" + blanks + padded("T2", 16) + "    3" +
                                 "K.503" + " 0" + blanks + older.substr(2 * 36);
    // Compared while the list is open and again after the run, since choosing T2 must not rewrite
    // the file.
    user.keys("2T*{Enter}").then([&] { EXPECT_EQ(os::readFile("pos_dum"), expected); });
    user.keys("{Down}{Enter}{PgDn}{PgDn}").keys(pastDescription).expect("beam 2").keys("{Enter}{Esc}");
    run();
    EXPECT_EQ(os::readFile("pos_dum"), expected);
}

TEST_F(StartMask, AListIsWrittenFirstOrShownAtOnce) {
    office.addPosition("P1", "input");
    user.keys("4P1{Enter}");
    EXPECT_THAT(run(), ElementsAre("state5"));
    EXPECT_EQ(line("stapcom", 22), "5");

    Position position = office.project().Possr("P1").value();
    // Marks the list as present, so that the same choice now goes straight to the display instead
    // of to the program that writes it.
    position.setKind(fileKind::list, true);
    office.project().Plwr(position, "4.50m");
    // No name is typed: P1 is offered from the run before.
    user.keys("4{Enter}");
    EXPECT_THAT(run(), ElementsAre("Lister32.exe", "/s", "sxv1", "/prj", "C:\\Beispiele", "/pos", "P1"));
}

TEST_F(StartMask, TheBatchScreenHandsAPositionOver) {
    office.addPosition("P1", "one");
    office.addPosition("P2", "two");
    const std::pair<const char*, const char*> runs[] = {
        {"{Enter}", "1"}, {"{Alt+s}{PgDn}", "2"}, {"{Alt+d}{Up}7{Enter}{Enter}", "0"}};
    for (const auto& [keys, printMode] : runs) {
        user.keys("3P1{Enter}").keys(keys);
        EXPECT_THAT(run(), ElementsAre("sxv2.EXE"));
        EXPECT_EQ(line("stapcom", 4), printMode);
    }
    const std::string list = os::readFile("stap");
    EXPECT_EQ(list.size(), 2160U);
    // The name fills 16 columns, and the program code follows directly.
    EXPECT_EQ(list.substr(0, 37), "P1              K.503   1   0       x");
    EXPECT_EQ(line("arbi", 19), "sxv1.EXE    ");
    EXPECT_EQ(os::readFile("arb1"), "one");
    // Both numbers are filled in through the pointers.
    int32_t numbered = 0;
    int32_t firstPage = 0;
    RW_Page_dbs(1, &numbered, &firstPage);
    EXPECT_EQ(firstPage, 7);

    user.keys("3").click("Berechnung starten");
    EXPECT_THAT(run(), ElementsAre("sxv2.EXE"));
}

TEST_F(StartMask, SwitchesToAProjectOfAnotherSize) {
    createProject('C', "Halle Süd");
    const std::string other = projectDirectoryOf('C', 2);
    os::writeFile(other + "steuern", ControlFile{.pageCount = 20}.write());
    // Records of 400 bytes, 300 in use and 100 blank. The next new position therefore gets number
    // 301 and the file dat0301.001.
    os::writeFile(other + "plann", std::string(300 * 400, '#') + std::string(100 * 400, ' '));
    os::writeFile("nampr.txt", joinLines({projectDirectoryOf('C', 1), "12345678 ", "abc  "}));

    // Once a choice has been made, F12 still opens the dialog, but button 3, which leads to
    // another project, is disabled.
    user.keys("1{F12}").then([&] { EXPECT_FALSE(user.dialog().enabled.at(3)); }).answer(1).keys("{Esc}");
    user.keys("{F12}").expect("Beispiele").answer(3).select(1011, 1).answer(1).expect("Halle Süd").answer(1);
    user.expect("Halle Süd").keys("1P1{Enter}{Enter}").keys(pastDescription).keys("new{Enter}{Esc}");
    run();
    EXPECT_EQ(PathFile::load().Pfadx_readPathRecord(6), other);
    // The switch replaces the first line and keeps the other two as they were, blanks included.
    EXPECT_THAT(splitLines(os::readFile("nampr.txt")), ElementsAre(other, "12345678 ", "abc  "));
    EXPECT_EQ(os::readFile(other + "dat0301.001"), "new");
}

TEST_F(StartMask, AProjectThatCannotBeOpenedIsNotMadeCurrent) {
    createProject('C', "Halle Süd");
    const std::string other = projectDirectoryOf('C', 2);
    // Without its control file the project is still offered in the dialog, but opening it fails.
    os::removeFiles(other + "steuern");

    user.keys("{F12}").expect("Beispiele").answer(3).select(1011, 1).answer(1).expect("Halle Süd").answer(1);
    user.expect("Beispiele").keys("{Esc}");
    run();
    // The path record must still name the first project, or the next start would run into the same
    // failure.
    EXPECT_EQ(PathFile::load().Pfadx_readPathRecord(6), projectDirectoryOf('C', 1));
    EXPECT_THAT(office.messages(),
                ElementsAre(testing::AllOf(HasSubstr("steuern"), HasSubstr("bleibt das bisherige"))));
    user.keys("{Esc}");
    EXPECT_THAT(run(), IsEmpty()); // and the next start works
}

TEST_F(StartMask, LeavingWithoutAPositionKeepsTheLastOne) {
    const int number = office.addPosition("TRAEGER", "beam");
    const std::string last = office.project().directory() + "LPOSN";
    os::writeFile(last, LastPosition{number, "TRAEGER", "Titel", "", "K.503"}.Lsteun_writeLposn());
    // Kept as bytes, so that a rewrite with other contents would be noticed.
    const std::string before = os::readFile(last);
    user.keys("{Esc}");
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_EQ(os::readFile(last), before);
    EXPECT_EQ(line("stapcom", 25), std::to_string(number));
    EXPECT_EQ(line("stapcom", 34), padded("TRAEGER", positionNameWidth));
}

TEST_F(StartMask, AWriteProtectedProjectCanOnlyBeLeft) {
    // The choice of a new position is answered with a message and leads back to the menu, from
    // where Esc leaves normally.
    test::makeReadOnly(office.project().directory() + "plann");
    user.keys("1").expect("Was möchten Sie tun?").keys("{Esc}");
    EXPECT_THAT(run(), IsEmpty());
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("Schreibgeschutzt")));
    EXPECT_EQ(line("stapcom", 22), "0");
}

TEST_F(StartMask, TheCommandLineChangesPrintsOrCreates) {
    // The name has exactly sixteen characters, the full width, so a longer argument that begins
    // with it still finds the position.
    office.addPosition("Träger 123456789", "old");
    user.keys("new{Enter}");
    EXPECT_THAT(run({"Träger 123456789 and more"}), IsEmpty());
    // Leaving with Esc names no successor, in contrast to the Enter of the run before.
    user.keys("{Esc}").answer("Nein");
    EXPECT_THAT(run({"Träger 123456789"}), ElementsAre("-"));
    EXPECT_EQ(input(1), "new");

    office.request(ProgramState::PrintListing);
    EXPECT_THAT(run({"Träger 123456789"}), ElementsAre("state5"));
    // The listing hands over to another program, but must not leave the position locked.
    EXPECT_EQ(holder(1), "");
    // A name that is not listed is shown as it was given, in all its sixteen characters.
    EXPECT_THAT(run({"NOPE"}), ElementsAre("-"));
    // Cut after sixteen characters, this becomes "Stütze Süd Ost 1" in the message.
    EXPECT_THAT(run({"Stütze Süd Ost 12, Achse B"}), ElementsAre("-"));
    EXPECT_THAT(user.messages(), ElementsAre(window::Message{"TEST", "NOPE             POSITION NICHT VORHANDEN"},
                                             window::Message{"TEST", "Stütze Süd Ost 1 POSITION NICHT VORHANDEN"}));

    office.request(ProgramState::NewPosition);
    user.keys("{Enter}P2{Enter}{Enter}").keys(pastDescription).keys("two{Enter}");
    // The name given is not used for the new position: the record gets P2, as typed in the mask.
    EXPECT_THAT(run({"XXXXXXXXXXXXXXXX"}), ElementsAre("-"));
    EXPECT_EQ(office.record(2).text(PositionRecord::name), "P2");
}

} // namespace
} // namespace vx
