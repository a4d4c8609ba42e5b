// Load bindings, from the reaction file through the dialogs to the table's file and printout.
#include "base/code_page.h"
#include "companions/bindlink/reactions.h"
#include "companions/bindpick/bindpick.h"
#include "framework/fields/field.h"
#include "framework/loadbind/binding_values.h"
#include "framework/loadbind/takeover.h"
#include "platform/os/files.h"
#include "tests/support/installation/installation.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The text is in the DOS code page, and `force` stands on its sixth line, counting the empty line
// and the # line, so a bad word there is reported as "Zeile 6". The text ends in a newline, so a
// test can append another record directly.
std::string beamReactions(const std::string& force) {
    return toDos("VESTRIX-REAKTIONEN 1\nAUFLAGER 2 Stütze B\nLASTFALL 3 Eigengewicht\n\n# forces first\n"
                 "REAKTION 2 3 1 " +
                 force + " kN Az\nREAKTION 2 3 4 -10 kNm My\n");
}

// The stored value is 10 while the beam's file says 42.5, so a result shows where it came from:
// with the factor 1.5, 15 comes from the record and 63.75 from the file. A positive id is a live
// link, a negative one a frozen value.
StoredBinding bindingTo(const std::string& source, int id, double factor = 1.5, int reaction = 1) {
    return {{.id = id, .support = 2, .load = 3, .reaction = reaction, .factor = factor, .value = 10}, source};
}

/// A running program, in a project whose position "Träger" has reactions and whose position "Q1" is the current one.
struct LoadBindings : testing::Test {
    // The member initialisers have run by now: Träger was added first, hence its file dat0001.017,
    // and Q1 is position 2.
    LoadBindings() {
        os::writeFile(reactionFile, beamReactions("42.5"));
        program.position() = program.project().Possr("Q1").value();
    }
    void TearDown() override { user.finish(); }

    // The field starts at 1, so a result of 1 means that nothing was taken over. Without a binding
    // the field can receive a copied value but has no slot to link.
    FieldResult<float> enter(int row, LoadBinding* binding = nullptr) {
        return Numein(program.console(),
                      {.cell = {row, 10}, .format = "F8.2", .value = 1, .maximum = 1000, .binding = binding});
    }

    // Members are built in the order of declaration. Both positions have to exist before the
    // program starts, and `user`, `directory` and `table` are taken from objects declared above
    // them.
    test::Installation office;
    window::ScriptedBackend& user = office.user;
    const std::string reactionFile = office.positionFile(office.addPosition("Träger", "input"), fileKind::reactions);
    const std::string bindingFile = office.positionFile(office.addPosition("Q1", "input"), fileKind::loadBindings);
    Program program{{.code = "K.503", .version = "4.50m"}, {}};
    const std::string directory = program.project().directory();
    const std::string beam = toDos("Träger");
    BindingTable& table = program.loadTransfer().table();
};

// The script is queued before any field is entered and is used up across both calls of enter().
TEST_F(LoadBindings, AnyNumericFieldTakesAValueAndTheNextOneIsUnaffected) {
    user.keys("{Ctrl+l}").then([&] {
        EXPECT_THAT(user.dialog().entries.at(BindpickList),
                    ElementsAre("Träger - Stütze B - Eigengewicht - Az = 42.50 kN",
                                "Träger - Stütze B - Eigengewicht - My = -10.00 kNm"));
        EXPECT_FALSE(user.dialog().enabled.at(BindpickLink));
    });
    // Neither "viel" nor "1-2" is a number. Each one costs a message and leaves the dialog open
    // for the next attempt.
    user.enter(BindpickFactor, "viel").keys("{Enter}").enter(BindpickFactor, "1-2").keys("{Enter}");
    // The decimal comma is accepted here, so the first field gets 1.5 * 42.5 = 63.75, which a
    // float holds exactly. The 7 is left for the second field, which must not inherit anything
    // from the dialog.
    user.enter(BindpickFactor, "1,5").keys("{Enter}").keys("7{Enter}");
    const FieldResult<float> first = enter(3);
    EXPECT_EQ(first.exit, FieldExit::Enter);
    EXPECT_EQ(first.value, 63.75F);
    EXPECT_EQ(enter(4).value, 7);
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("Faktor"), HasSubstr("Faktor")));
}

TEST_F(LoadBindings, AValueThatTheFieldCannotHoldIsRefused) {
    // With the reaction 42.5 these give 4250, above the maximum of 1000; -42500000, too wide for
    // F8.2; and 4.25e301, beyond the range of a float. Each refusal beeps once.
    for (const char* factor : {"100", "-1e6", "1e300"})
        user.keys("{Ctrl+l}").enter(BindpickFactor, factor).answer(BindpickCopy);
    // Leaving the dialog with Esc changes nothing either, so Enter returns the starting value.
    user.keys("{Ctrl+l}{Esc}{Enter}");
    EXPECT_EQ(enter(3).value, 1);
    EXPECT_EQ(user.beeps(), 3);
}

TEST_F(LoadBindings, WithoutReadableReactionsTheDialogCountsAsCancelled) {
    // "4x" spoils the only reaction file in the project. The dialog therefore reports the bad
    // line, then that no position is left to choose from, and the 5 goes to the field as ordinary
    // typing.
    os::writeFile(reactionFile, beamReactions("4x"));
    user.keys("{Ctrl+l}5{Enter}");
    EXPECT_EQ(enter(3).value, 5);
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("dat0001.017: Zeile 6"), HasSubstr("Keine Position")));
}

TEST_F(LoadBindings, AnAmbiguousReactionFileIsRefused) {
    // In turn: a key 2 3 1 that is already there, a support 1 that was never declared, an unknown
    // unit, a missing component, a second support 2, and an unknown keyword.
    for (const char* line : {"REAKTION 2 3 1 5 kN Az", "REAKTION 1 3 2 5 kN Az", "REAKTION 2 3 2 5 MN Az",
                             "REAKTION 2 3 2 5 kN", "AUFLAGER 2 C", "LAST 1 g"})
        EXPECT_THROW(Reactions::parse(beamReactions("1") + line), DataError) << line;
    EXPECT_THROW(Reactions::parse("VESTRIX-REAKTIONEN 2"), DataError);
}

TEST_F(LoadBindings, AReactionIsReadAsTheFileWritesItAndAnyOtherWordIsNamedWithItsFileAndLine) {
    // The file writes a decimal point and an exponent after E. A slip must not turn into a power of ten, nor a comma
    // or a D pass as they do in a mask field.
    for (const auto& [word, value] : {std::pair{"42.5", 42.5}, {"-1.5E+2", -150.0}, {"1e3", 1000.0}, {"+7", 7.0}})
        EXPECT_EQ(Reactions::parse(beamReactions(word)).values.at({2, 3, 1}).value, value) << word;
    // 1e999 is well formed but exceeds the range of a double, so it is refused like a misspelt
    // number.
    for (const char* word : {"42.5-3", "1d2", "1D2", "1,5", "1e", ".e5", "1E+", "1e999", "4x"}) {
        os::writeFile(reactionFile, beamReactions(word));
        // The message has to be examined, hence the catch block. Reaching the line after parseFile
        // means that the word was accepted, which is reported as a failure.
        try {
            os::parseFile(reactionFile, Reactions::parse);
            ADD_FAILURE() << word << " is read";
        } catch (const os::FileError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("dat0001.017"), HasSubstr("Zeile 6"), HasSubstr(word)));
        }
    }
}

TEST_F(LoadBindings, ABoundFieldFollowsItsSourceUntilItIsFrozenOrFreed) {
    table.lw_ausg_setup(bindingFile, {2, 1, 1});
    // Slot 1 already uses live id 1, so the link made below has to become number 2.
    table.set({1, 1, 1}, bindingTo(beam, 1));
    SlotBinding binding(program.loadTransfer(), {2, 1, 1}, BindKilonewton);
    // The slot takes kilonewtons only, which leaves Az in the list and drops My, a moment in kNm.
    user.keys("{Ctrl+l}").then([&] { EXPECT_EQ(user.dialog().entries.at(BindpickList).size(), 1U); });
    user.enter(BindpickFactor, "1.125").answer("Verknüpfen");
    enter(3, &binding);
    EXPECT_EQ(user.text(3, 10, 3), " V2");

    // The link is evaluated anew from the file: 80 * 1.125 = 90.
    os::writeFile(reactionFile, beamReactions("80"));
    // Copying the value freezes the binding. Frozen values are numbered separately from links, so
    // number 2 becomes number 1.
    user.expect("Wertverknüpfung Nr. 2").expect("90.00 [kN]").answer("Bearbeiten").answer("Wert kopieren");
    user.then([&] { EXPECT_EQ(user.dialog().title, "Wertübernahme Nr. 1"); }).answer("OK");
    binding.inspect();
    // A binding that still followed its source would now give 5 * 1.125 = 5.625 instead of 90.
    os::writeFile(reactionFile, beamReactions("5"));
    EXPECT_EQ(lw_ausg_value(directory, table.at({2, 1, 1}), 0), 90);

    user.answer("Löschen");
    binding.inspect();
    // Id 0 marks a slot without a binding.
    EXPECT_EQ(binding.id(), 0);
}

TEST_F(LoadBindings, AMissingSourceNeverGivesAStaleValue) {
    // A frozen value does not need its source: 1.5 * 10 = 15 although "Weg" does not exist.
    EXPECT_EQ(lw_ausg_valueText(directory, bindingTo("Weg", -1), BindKilonewtonMetre), "   15.00 [kNm]");
    EXPECT_EQ(lw_ausg_valueText(directory, bindingTo(beam, 1), BindAnyUnit), "   63.75");
    // Q1 is a position of the project but has no reaction file, which counts as a missing source
    // too.
    EXPECT_EQ(lw_ausg_valueText(directory, bindingTo("Q1", 1), BindKilonewton), "nicht vorhanden");
    // A live link without its source yields 1e300, neither the stored 15 nor the fallback 7, so it
    // cannot pass for a real load. No message is shown.
    EXPECT_EQ(lw_ausg_value(directory, bindingTo("Weg", 1), 7), 1e300);
    EXPECT_THAT(office.messages(), IsEmpty());
    // Here the file is readable but has no reaction 9. This case gives the fallback 7 and does
    // show a message.
    EXPECT_EQ(lw_ausg_value(directory, bindingTo(beam, 1, 1, 9), 7), 7);
    EXPECT_THAT(office.messages(), ElementsAre("LoadGetReactionValue\nIndex is out of range!"));
}

TEST_F(LoadBindings, NewIdsFillTheGapsOfTheirKind) {
    EXPECT_EQ(table.Numein_firstFreeId(BindingKind::LiveLink), 1);
    table.lw_ausg_setup(bindingFile, {5, 1, 1});
    // The index is raised before use, so the ids go to slots 1 to 4. The frozen -1 does not count
    // among the links, and 3 is their first gap.
    for (int index = 0; const int id : {1, 2, -1, 4})
        table.set({++index, 1, 1}, bindingTo(beam, id));
    EXPECT_EQ(table.Numein_firstFreeId(BindingKind::LiveLink), 3);
    table.lw_ausg_copyBinding({3, 1, 1}, {5, 1, 1});
    // The copy in slot 5 still carries -1. Renumbering gives it the next free number of its own
    // kind, -2, shown as Ü2.
    table.lw_ausg_renumber({5, 1, 1});
    // The marker is set flush right in the width of the text it replaces, six characters here.
    // Slot 6 lies outside the table, so its text comes back unchanged.
    EXPECT_EQ(table.lw_ausg_marker("12.500", {5, 1, 1}), toDos("    Ü2"));
    EXPECT_EQ(table.lw_ausg_marker("12.500", {6, 1, 1}), "12.500");
}

TEST_F(LoadBindings, ATableIsWrittenReadBackAndPrinted) {
    table.lw_ausg_setup(bindingFile, {3, 2, 2});
    // This source carries the full project path, yet it is printed as plain "Träger" under the
    // same project heading as the short names.
    table.set({1, 2, 1}, bindingTo(directory + beam, 12));
    table.set({1, 1, 2}, bindingTo(beam, -3, 2, 4));
    table.set({2, 1, 1}, bindingTo("Weg", 1));
    table.set({2, 2, 1}, bindingTo("D:\\VESTRIX\\W2\\D1\\Q1", 5));
    table.set({3, 1, 1}, bindingTo(beam, 2));
    // Releasing empties the table, so everything printed below has been through the file.
    program.Loadbind_positionFile(BindingAccess::WriteAndRelease);
    EXPECT_THAT(table.bindings(), IsEmpty());

    table.lw_ausg_setup(bindingFile, {2, 2, 2}); // the last binding now lies outside
    PrintStream& print = program.print();
    EXPECT_EQ(lw_ausg_print(print, directory, table), 4);
    // A heading only where the project changes; each first index closes its block.
    const std::vector<std::string> lines = print.lines();
    ASSERT_EQ(lines.size(), 7U + 2 + 1 + 7 + 1);
    EXPECT_EQ(lines[2], "C: - W1 - Beispiele");
    // Slots are printed with the last index running fastest, so {1, 1, 2} precedes {1, 2, 1}. The
    // frozen value is 2 * 10 = 20 from the record; the file's -10 would have given -20.
    EXPECT_EQ(fromDos(lines[7]), "Ü3     Träger           Eigengewicht Stütze B My    2.000    20.00");
    // The live link is computed from the file: 1.5 * 42.5 = 63.75.
    EXPECT_EQ(fromDos(lines[8]), "V12    Träger           Eigengewicht Stütze B Az    1.500    63.75");
    EXPECT_EQ(fromDos(lines[9]), "V1     Weg              (Quelle nicht vorhanden)    1.500    fehlt");
    EXPECT_EQ(lines[12], "D: - W2 -");
    EXPECT_EQ(std::ranges::count(print.records(), PrintRecord(ControlRecord{PrintCommand::EndTable})), 3);
    EXPECT_EQ(lw_ausg_print(print, directory, table, 2), 2);

    // The binding outside the table is written back as it was read.
    table.lw_ausg_save(bindingFile);
    EXPECT_EQ(parseBindingFile(os::readFile(bindingFile)).back().record.slot[0], 3);
}

TEST_F(LoadBindings, AFailedIntermediateSaveKeepsTheBindings) {
    // An empty but valid file lets the setup succeed and gives makeReadOnly something to protect.
    os::writeFile(bindingFile, writeBindingFile({}));
    table.lw_ausg_setup(bindingFile, {1, 1, 1});
    table.set({1, 1, 1}, bindingTo(beam, 1));
    test::makeReadOnly(bindingFile);
    program.shell().menufont_enableSaveItem(true);
    // Two saves fail and each reports it. The third, after the file has been removed, can create a
    // new one, and it must still find the binding in memory.
    user.keys("{F11*2}").then([&] { std::filesystem::remove(os::hostPath(bindingFile)); }).keys("{F11}{Enter}");
    enter(3);
    const std::string cannotWrite = "Error \"8\"\nFile cannot be open!";
    EXPECT_THAT(office.messages(), ElementsAre(cannotWrite, cannotWrite));
    EXPECT_EQ(parseBindingFile(os::readFile(bindingFile)).size(), 1U);
}

TEST_F(LoadBindings, AFileThatCouldNotBeReadIsNotReplacedWhileItIsThere) {
    const std::string refused = "Die Lastbindungen werden nicht gespeichert: Die Datei \"" + fromDos(bindingFile) +
                                "\" konnte nicht gelesen werden und bleibt unverändert.";
    const std::string unread = "Die Lastbindungen der Position in der Datei \"" + fromDos(bindingFile) +
                               "\" konnten nicht gelesen werden. Die Datei bleibt unverändert; solange sie da ist, "
                               "werden keine Lastbindungen der Position gespeichert.";
    program.shell().menufont_enableSaveItem(true);
    // Cutting the text after 100 characters leaves a file that cannot be read as bindings but
    // still holds data worth keeping.
    const std::string damaged = writeBindingFile({bindingTo(beam, 1), bindingTo(beam, 2)}).substr(0, 100);
    os::writeFile(bindingFile, damaged);
    table.lw_ausg_setup(bindingFile, {1, 1, 1});
    table.set({1, 1, 1}, bindingTo(beam, 3));
    // Both the save by F11 and the release afterwards are refused, which gives the last two of the
    // four messages.
    user.keys("{F11}{Enter}");
    enter(3);
    program.Loadbind_positionFile(BindingAccess::WriteAndRelease);
    EXPECT_EQ(os::readFile(bindingFile), damaged);
    EXPECT_THAT(office.messages(), ElementsAre("Error \"2\"\nOld version of file!", unread, refused, refused));

    // So does one that is there but cannot be opened.
    std::filesystem::remove(os::hostPath(bindingFile));
    // A directory under the file's name exists but cannot be opened as a file, which leads to the
    // other error text and the same refusal.
    std::filesystem::create_directory(os::hostPath(bindingFile));
    table.lw_ausg_setup(bindingFile, {1, 1, 1});
    program.Loadbind_positionFile(BindingAccess::WriteAndKeep);
    EXPECT_THAT(office.messages(),
                testing::ElementsAreArray({"Error \"2\"\nOld version of file!", unread.c_str(), refused.c_str(),
                                           refused.c_str(), "Error \"2\"\nFile cannot be open!", unread.c_str(),
                                           refused.c_str()}));

    // Once it is gone, there is nothing left to lose.
    std::filesystem::remove(os::hostPath(bindingFile));
    table.set({1, 1, 1}, bindingTo(beam, 4));
    program.Loadbind_positionFile(BindingAccess::WriteAndRelease);
    EXPECT_EQ(parseBindingFile(os::readFile(bindingFile)).at(0).record.id, 4);
}

TEST_F(LoadBindings, AStatusWithoutATextRepeatsTheTextShownLast) {
    EXPECT_TRUE(Loadbind_reportError("Error \"3\"", BindBadIndex));
    // The code -5 has no text of its own, so the heading is new and the text is that of the call
    // before. BindOk returns false and shows nothing.
    EXPECT_TRUE(Loadbind_reportError("Error \"4\"", -5));
    EXPECT_FALSE(Loadbind_reportError("Error \"4\"", BindOk));
    EXPECT_THAT(office.messages(),
                ElementsAre("Error \"3\"\nIndex is out of range!", "Error \"4\"\nIndex is out of range!"));
}

TEST_F(LoadBindings, APositionOfSomebodyElseIsNotWritten) {
    program.position().origin = PositionOrigin::New;
    program.Loadbind_positionFile(BindingAccess::WriteAndKeep);
    // The origin is put back so that only the other user's lock can hold up the second save.
    program.position().origin = PositionOrigin::Listed;
    office.lockAs(program.position().number, "schulz");
    program.Loadbind_positionFile(BindingAccess::WriteAndKeep);
    EXPECT_FALSE(os::exists(bindingFile));
}

TEST_F(LoadBindings, TypingLTakesALoadOverFromTwoLists) {
    const auto takeOver = [&](const LoadFilter& filter) {
        return AlfeinWithTakeover(program.console(), {.cell = {20, 60}, .length = 8, .text = "0"}, filter).value;
    };
    // Without an index the L only beeps, and the x typed next becomes the field's text, padded to
    // its length of 8.
    user.keys("L{Enter}x{Enter}");
    EXPECT_EQ(takeOver({}), "x       ");
    EXPECT_EQ(user.beeps(), 1) << "there is no position index yet";

    os::writeFile(directory + "POSITN", padded(beam, 30) + padded("Q1", 30));
    // Only Q1 is marked as having a load list, so Träger has to be absent from the first list.
    program.position().setKind(fileKind::loadList, true);
    program.project().Plwr(program.position(), "4.50m");
    std::string loads = "H Wind               99.000\n";
    for (int number = 11; number <= 24; ++number)
        loads += "M Feld " + std::to_string(number) + "             " + std::to_string(number) + "500\n";
    os::writeFile(office.positionFile(2, fileKind::loadList), loads);

    user.keys("l{Enter}").expect(" Q1").then([&] { EXPECT_FALSE(user.shows("Träger")); }).keys("{Enter}");
    // Thirteen steps down from "M Feld 11" reach "M Feld 24". Its value is written as 24500
    // without a point, and the last three digits are taken as decimals: 24.500.
    user.expect("M Feld 20").then([&] { EXPECT_FALSE(user.shows("Wind")); }).keys("{Down*13}{Enter}{Enter}");
    EXPECT_EQ(takeOver("M"), "24.500  ");
    EXPECT_EQ(os::readFile("pos_dum"), "Q1                  2\xFF\xFF\xFF\xFF");
}

} // namespace
} // namespace vx
