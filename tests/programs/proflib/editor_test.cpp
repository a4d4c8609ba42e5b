// The editor's screens, run as a whole program.
#include "tests/programs/proflib/editor_test.h"

#include "framework/positions/work_header.h"
#include "programs/proflib/model/return_file.h"

namespace vx::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// From the first value: Iy becomes 500 cm4.
constexpr const char* changeMoment = "{Down*4}0.5{Enter}3{Enter}";
// The keys above type 0.5 and the power 3: 0.5 * 10^3 = 500 cm4, and 1 cm4 is 1e-8 m4, the unit of
// the stored value. The tests compare the stored float exactly, so this product must round as it
// does in the editor.
constexpr float changedMoment = 500 * 1e-8F;

std::vector<std::string> namesOf(const ProfileFamily& family) {
    std::vector<std::string> names;
    for (const Profile& profile : family.profiles)
        names.push_back(profile.name.trimmed());
    return names;
}

TEST_F(EditorTest, MakesAProfileOfItsOwnFromAShippedOne) {
    library = readEditableLibrary();
    user.keys("{Alt+r}{Alt+r}IPE{Enter}");
    refusedWith("schon vergeben").keys("Werk{Enter}{Alt+1}{Alt+c}{Alt+n}{Enter}W200{Enter}{Enter}");
    user.expect("Wird nicht gespeichert: A = 0").keys("{Alt+k}IPE{Enter}IPE200{Enter}");
    // IPE200 has 1943 cm4, shown as 0.1943 times 10 to the 4th, with the exponent directly behind
    // the 10. F11 then saves without leaving, so the file can be checked while the work copy still
    // exists.
    user.then([&] { EXPECT_EQ(user.text(9, 35, 12), "0.194300*104"); }).keys(changeMoment).keys("{F11}");
    user.then([&] {
        EXPECT_EQ(storedOwn().profiles.at(0).values.momentY, changedMoment);
        EXPECT_TRUE(os::exists(workCopyFile));
    });
    user.keys(saveAndLeave);
    const ProgramRun result = edit();

    const ProfileFamily& source = library.families.at(findFamily(library, "IPE").value());
    Profile made{"W200", source.profiles.at(findProfile(source, "IPE200").value()).values};
    made.values.momentY = changedMoment;
    library.families.push_back({{"Werk", {.firstSwitch = 1, .kind = ShapeKind::I, .sign = -1}}, {made}});
    EXPECT_EQ(readEditableLibrary(), library);
    EXPECT_EQ(result.successor.value().command, os::Command{"sxv1.exe"});
    EXPECT_FALSE(os::exists(workCopyFile));
    EXPECT_FALSE(os::exists(returnFile));
    const WorkHeader header = os::parseFile(workHeaderName, WorkHeader::parse);
    EXPECT_EQ(header.commandLine, "STKAT_N.EXE sxv1.exe");
    EXPECT_EQ(header.position.programCode, "K.420");
    EXPECT_EQ(header.listFile, "druck.lst");
}

TEST_F(EditorTest, KeepsAChangeOnEveryWayOut) {
    // Each way has to end with the change in the file. Answering Nein after F11 loses nothing,
    // because F11 has already saved it.
    const std::function<void()> ways[] = {[&] { user.keys("{PgDn}{Enter}"); },
                                          [&] { user.keys("{F11}").keys(saveAndLeave); },
                                          [&] { user.keys("{Esc}").answer("Ja"); },
                                          [&] { user.keys("{F11}{Esc}").answer("Nein"); },
                                          [&] { user.keys("{Alt+d}{Esc}{Esc}").answer("Nein"); },
                                          [&] { open("U", "U100").keys("{F11}{Enter}"); },
                                          [&] { user.keys("{Alt+p}C{Enter}{Enter}").keys(saveAndLeave); }};
    ProfileLibrary expected = library;
    expected.families.back().profiles[0].values.momentY = changedMoment;
    for (const auto& leave : ways) {
        open("Eigene", "A").keys(changeMoment);
        leave();
        edit();
        EXPECT_EQ(readEditableLibrary(), expected) << &leave - ways;
    }
}

TEST_F(EditorTest, ChangesNothingWhenSavingIsDeclined) {
    open("Eigene", "A").keys(changeMoment).keys("{Esc}").answer("Nein");
    EXPECT_EQ(edit().successor.value().command, os::Command{"sxv1.exe"});
    EXPECT_EQ(readEditableLibrary(), library);
}

TEST_F(EditorTest, KeepsTheChangesWhileTheDiskIsFull) {
    std::optional<FullDisk> disk;
    // The disk is filled from within the script, when the editor has already started, and freed by
    // a later step. The optional is declared outside both steps because they run only inside
    // edit().
    open("Eigene", "A").then([&] { disk.emplace(); }).keys(changeMoment).keys(saveAndLeave);
    user.then([&] {
        disk.reset();
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("nicht gespeichert werden")));
        EXPECT_EQ(readEditableLibrary(), library);
    });
    user.keys(saveAndLeave);
    edit();
    EXPECT_EQ(storedOwn().profiles[0].values.momentY, changedMoment);
}

TEST_F(EditorTest, LeavesALibraryAloneWhoseDirectoryLeavesOutAFamily) {
    std::string shipped = os::readFile(profileLibraryFile);
    // Bytes 16 to 19 are the fifth word of four bytes, the directory entry of family 5. Replacing
    // four bytes by four zeros keeps the length, so nothing behind them moves.
    shipped.replace(16, 4, 4, '\0');
    os::writeFile(profileLibraryFile, shipped);
    EXPECT_NE(run(Stkat, {"sxv1.exe"}).status, 0);
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr("qwerte_n.bib"), HasSubstr("Profilreihe 5 fehlt"))));
    EXPECT_EQ(os::readFile(profileLibraryFile), shipped);
}

TEST_F(EditorTest, KeepsParallelFlangeChannelsInTheOfficesFamilies) {
    const std::string shipped = os::readFile(profileLibraryFile);
    std::string fewerStandard = shipped;
    // The 50 directory words of four bytes take 200 bytes, so the number of standard families lies
    // at byte 202. Saving without a change must give back this file byte for byte.
    fewerStandard[4 * 50 + 2] = 6; // NPROT: UPE, the seventh family, is the office's now
    os::writeFile(profileLibraryFile, fewerStandard);
    user.keys(saveAndLeave);
    run(Stkat, {"sxv1.exe"});
    EXPECT_EQ(os::readFile(profileLibraryFile), fewerStandard);

    os::writeFile(profileLibraryFile, shipped);
    library = readEditableLibrary();
    user.keys("{Alt+r}{Alt+r}Werk{Enter}{Alt+2}{Enter}W200{Enter}{Enter}{Alt+k}UPE{Enter}UPE200{Enter}");
    user.keys(saveAndLeave);
    run(Stkat, {"sxv1.exe"});
    const ProfileFamily& upe = library.families.at(findFamily(library, "UPE").value());
    library.families.push_back({{"Werk", {.kind = ShapeKind::Channel}},
                                {{"W200", upe.profiles.at(findProfile(upe, "UPE200").value()).values}}});
    EXPECT_EQ(readEditableLibrary(), library);
}

TEST_F(EditorTest, KeepsTheNotedReturnWhenTheDiskIsFullAtTheStart) {
    os::writeFile(profileLibraryFile, writeProfileLibrary(library));
    const std::string noted = writeReturnFile("sxv1.exe");
    os::writeFile(returnFile, noted);
    {
        // The end of the block frees the disk again before the next run. The failed start leaves
        // the noted return in its file, from which the second run, started without an argument,
        // takes its successor.
        const FullDisk disk;
        EXPECT_NE(run(Stkat, {"sxv1.exe"}).status, 0);
    }
    EXPECT_EQ(os::readFile(returnFile), noted);
    user.keys(saveAndLeave);
    EXPECT_EQ(run(Stkat).successor.value().command, os::Command{"sxv1.exe"});
}

TEST_F(EditorTest, ChecksEachValueAndItsPower) {
    own().header.words.kind = ShapeKind::Channel;
    open("Eigene", "A").keys("0{Enter}");
    refusedWith("Die Fläche A").keys("{Alt+x}36{Enter}");
    refusedWith("-35 und 35").keys("35{Enter}1{Enter}");
    refusedWith("zu groß").keys("0.9{Enter}-1{Enter}{Down*17}0{Enter}");
    refusedWith("Abstand b1").keys("{Down*2}0{Enter}{Enter}{Down}-.25{Enter}{Esc}{PgDn}{Alt+x}");
    refusedWith("auf den Wert").keys("{Enter}");
    edit();
    const ProfileValues values = storedOwn().profiles[0].values;
    // 0.9 with the power -1 is 0.09 cm2, or 0.09e-4 m2. Zero was refused for the area and for b1,
    // yet the slope of the web may be 0 and the shear centre may be negative.
    EXPECT_FLOAT_EQ(values.area, 0.09e-4F);
    EXPECT_FLOAT_EQ(values.r3, 0.01F);
    EXPECT_EQ(values.webSlope, 0);
    EXPECT_FLOAT_EQ(values.shearCentreY, -0.025F);
}

TEST_F(EditorTest, LeadsToTheMissingValue) {
    own().profiles[0].values.h = 0;
    open("Eigene", "A").keys("{PgDn}{Up}{Enter}{Enter}");
    refusedWith("fehlt ein Wert").keys("{PgUp}{Alt+s}");
    // No key moves the cursor before 0.2 is typed, so the refusal must have put it on the missing
    // h: 0.2 * 10^2 = 20 cm, stored as 0.2 m.
    refusedWith("fehlt ein Wert").keys("0.2{Enter}2{Enter}").keys(saveAndLeave);
    edit();
    EXPECT_FLOAT_EQ(storedOwn().profiles[0].values.h, 0.2F);
}

TEST_F(EditorTest, AsksForAFamilyAndAProfileFirst) {
    // Each of these commands, and a value typed at once, needs a family first. Once a family is
    // chosen but no profile, Alt+k and a typed value are refused again, now for want of the
    // profile.
    for (const char* keys : {"{Alt+p}", "{Alt+k}", "{Alt+x}", "{Alt+s}", "1{Enter}"}) {
        user.keys(keys);
        refusedWith("Profilreihe");
    }
    user.keys("Eigene{Enter}{Enter}{Esc}{Alt+k}");
    refusedWith("kein Profil").keys("1{Enter}");
    refusedWith("Namen eines neuen").expect("Profil wählen").keys("{Esc}").keys(saveAndLeave);
    edit();
    EXPECT_EQ(readEditableLibrary(), library);
}

TEST_F(EditorTest, OnlyShowsAStandardFamily) {
    openFamily("U").keys("neu{Enter}").then([&] { EXPECT_EQ(user.beeps(), 1); }).keys("U100{Enter}");
    for (const char* keys : {"{Alt+h}", "{Alt+i}", "{Enter}{Alt+k}", "{Alt+x}", "{Alt+r}{Alt+1}{Alt+c}{Alt+s}"}) {
        user.keys(keys);
        refusedWith("Normreihe");
    }
    user.click("Typ 3");
    refusedWith("liegen fest").keys("{Esc}").expect("b1 =").keys("{PgUp}5{Enter}");
    edit();
    EXPECT_EQ(readEditableLibrary(), library);
}

TEST_F(EditorTest, RemovesAFamilyOnlyWhenConfirmed) {
    open("Eigene", "A").keys("{Alt+r}{Alt+2}");
    // Two removals are begun and given up here, and the file saved with F11 still holds all three
    // profiles. Only the Enter keys in the next step confirm the removal.
    refusedWith("solange die Reihe").keys("{Alt+s}{Esc}{Alt+s}{PgDn}{Alt+a}{F11}");
    user.then([&] { EXPECT_EQ(storedOwn().profiles.size(), 3); }).keys("{Alt+s}{Enter}{Enter}");
    // With no family, Up does not lead from the page button to a value, so Enter leaves.
    refusedWith("zuerst eine Profilreihe").keys("{PgDn}{Up}{Enter}");
    edit();
    library.families.pop_back();
    EXPECT_EQ(readEditableLibrary(), library);
}

TEST_F(EditorTest, InsertsAndRemovesProfiles) {
    // A profile without values would not be saved, so each new one gets the values of C before the
    // list of profiles is opened again.
    const char* fillAndReopen = "{Esc}{Esc}{Alt+k}Eigene{Enter}C{Enter}{Alt+p}";
    openFamily("Eigene").keys("{Alt+i}B{Enter}");
    refusedWith("schon vergeben").keys("vorB{Enter}B{Enter}").keys(fillAndReopen);
    user.keys("{Alt+i}zuletzt{Enter}{Enter}").keys(fillAndReopen);
    // Removing B is given up with Esc, while A is really removed. The profile leer gets no values
    // and is therefore missing from the file.
    user.keys("B{Enter}{Alt+h}{Esc}A{Enter}{Alt+h}{Alt+c}leer{Enter}{Enter}").keys(saveAndLeave);
    edit();
    EXPECT_THAT(namesOf(storedOwn()), ElementsAre("vorB", "B", "C", "zuletzt"));
    EXPECT_EQ(storedOwn().profiles[1], own().profiles[1]);
}

TEST_F(EditorTest, StopsAtTheLimits) {
    // One more profile fits: 99 and the one named 100 fill the family, and 101 is refused. Since
    // 100 never gets values it is not saved, which is why the library comes back unchanged.
    own().profiles.resize(99, own().profiles.back());
    library.families.resize(50, library.families.back());
    user.keys("{Alt+r}{Alt+r}");
    refusedWith("kein Platz").keys("Eigene{Enter}{Enter}{Alt+i}100{Enter}{Enter}101{Enter}{Enter}");
    refusedWith("kein Platz").keys("{Esc}{Alt+i}");
    refusedWith("kein Platz").keys("101{Enter}{Esc}").then([&] { EXPECT_EQ(user.text(4, 61, 3), "   "); });
    user.keys(saveAndLeave);
    edit();
    EXPECT_EQ(readEditableLibrary(), library);
}

TEST_F(EditorTest, SketchesEveryKindAndListsAProfileWithoutSize) {
    // Place 7 gets a family without a kind whose profile has no size, and the loop expects even
    // this one to be shown. The profile added next has complete values but no kind either, and it
    // is refused a sketch.
    library.families[7] = {{"Blech", {}}, {{"ohne Form", {.ys = 0.05F}}}};
    library.families.push_back({{"Bleche", {}}, {{"eigenes", completeValues()}}});
    for (int place = 0; place < 8; ++place) {
        const ProfileFamily& family = library.families[place];
        const std::string profile = family.profiles.back().name.trimmed();
        open(family.header.name.trimmed(), profile).keys("{Alt+s}").expect("Profil " + profile).keys("x");
    }
    open("Bleche", "eigenes").keys("{Alt+s}");
    refusedWith("keine Skizze").keys(saveAndLeave);
    EXPECT_EQ(edit().status, 0);
}

TEST_F(EditorTest, KeepsItsChangesWhenAnInstalledFileIsDamaged) {
    // The inner function copies both texts, since it is called after this one has returned. If the
    // text to replace is not in the file, find gives npos and replace throws, so a case cannot
    // pass with an undamaged file.
    const auto replaced = [](std::string from, std::string to) {
        return [=](std::string bytes) { return bytes.replace(bytes.find(from), from.size(), to); };
    };
    struct Case {
        std::string file;
        std::function<std::string(std::string)> damage;
        std::string message;
        std::function<void()> fault; // after the new family, up to the message
        std::function<void()> leave;
    };
    const auto sketch = [&] { open("IPE", "IPE300").keys("{Alt+s}"); };
    // The main screen goes on after a window has failed; when the main screen itself fails, the save is offered.
    const auto goOn = [&] { user.expect("IPE300").keys("{Esc}").answer("Ja"); };
    const Case cases[] = {
        {"stkat_n.msk", replaced("('Schwerp. ys',F7.2", "('Schwerp. ys',Q7.2"),
         "stkat_n.msk: Maske 150, Textzeile 3: Format \"('Schwerp. ys',Q7.2,' mm')\": Fehler bei Zeichen 15.", sketch,
         goOn},
        {"zgra.dat", [](const std::string& bytes) { return bytes.substr(0, 1000); }, "zgra.dat: Lesefehler in ZGRA.DAT",
         sketch, goOn},
        {"stkat_n.msk", replaced("gespeichert: ',A,", "gespeichert: ',I3,"),
         "stkat_n.msk: Maske 112, Textzeile 5: Format \"(' Wird nicht gespeichert: ',I3,' = 0')\": Das Feld verlangt "
         "eine ganze Zahl.",
         [&] { user.keys("{Alt+p}K100{Enter}{Enter}"); }, [&] { user.answer("Ja"); }},
    };
    library = readEditableLibrary();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        const std::string shipped = os::readFile(test.file);
        os::writeFile(test.file, test.damage(shipped));
        user.keys("{Alt+r}{Alt+r}KTEST{Enter}{Enter}{Esc}");
        test.fault();
        // Messages pile up over the cases, so their number is noted before the run and only the
        // later ones are compared. Counting inside the step would be too late, as it runs within
        // edit(), after the message has come.
        const std::size_t told = messages().size();
        user.then([&] {
            const std::vector<std::string> now = messages();
            EXPECT_THAT(std::vector(now.begin() + static_cast<std::ptrdiff_t>(told), now.end()),
                        ElementsAre(test.message));
        });
        test.leave();
        EXPECT_EQ(edit().successor.value().command, os::Command{"sxv1.exe"});
        os::writeFile(test.file, shipped);

        // The new family is taken from the file itself and checked by its name and its lack of
        // profiles. The comparison then covers all the others, none of which may change.
        ProfileLibrary expected = library;
        expected.families.push_back(readEditableLibrary().families.back());
        EXPECT_EQ(expected.families.back().header.name.trimmed(), "KTEST");
        EXPECT_TRUE(expected.families.back().profiles.empty()) << "a profile without its values is not kept";
        EXPECT_EQ(readEditableLibrary(), expected);
    }
}

TEST_F(EditorTest, HarmsNoStandardFamilyUnderRandomInput) {
    const std::vector standard(library.families.begin(), library.families.end() - 1);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        window::ScriptedBackend monkey;
        monkey.keys("{Alt+r}Eigene{Enter}{Enter}A{Enter}{Enter}").random(seed, 300);
        os::writeFile(profileLibraryFile, writeProfileLibrary(library));
        // A random script may leave the program, which then has to end with 0, or run out inside
        // it, which throws ScriptEnded. Both are accepted; another exception fails the test.
        try {
            EXPECT_EQ(runProgram([] { Stkat({{}, [](const Successor&) {}}); }), 0) << seed;
        } catch (const window::ScriptEnded&) {
        }
        std::vector<ProfileFamily> stored = readEditableLibrary().families;
        // The office's families may have been added to or removed at random, so only the front
        // part is compared. Were a standard family lost, the gap would show as a shifted or an
        // empty one.
        stored.resize(standard.size());
        EXPECT_EQ(stored, standard) << seed;
    }
}

} // namespace
} // namespace vx::test
