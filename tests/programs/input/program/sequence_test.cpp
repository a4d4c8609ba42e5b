// Journeys through `sxv1` as a whole: the order of the masks, storing, and what can go wrong on the way.
#include "base/bytes.h"
#include "base/code_page.h"
#include "base/records.h"
#include "tests/programs/input/program/journey.h"

namespace vx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Sequence = Journey;

TEST_F(Sequence, ANewPositionWithAllDefaultsIsStoredAndStaysTheSame) {
    create("P1").keys("{PgDn}").expect("Dünnwandiger Querschnitt").keys("{PgDn}").expect("Ausgabe").keys("{PgDn}");
    play();
    const std::string bytes = os::readFile(inputFile());
    EXPECT_EQ(bytes.size(), 1059U);
    // The length 12 is given because the text contains zero bytes; without it the string would end
    // at the first of them.
    EXPECT_EQ(bytes.substr(0, 12), std::string("\x4B\x08\x03\0\0\0\0\0\x80\x40\x08\x81", 12));
    EXPECT_EQ(bytes.back(), '\x82');
    // The work file exists only while an input is open, so it must be gone after a store.
    EXPECT_FALSE(os::exists("pr_tmp.tmp"));

    // The position is opened, led through its masks unchanged and stored again with the chooser's
    // preset entry. The bytes must not change, or each visit would alter the record a little.
    change("P1").keys("1{PgDn}{PgDn}{PgDn}").expect("Position ändern").keys("{Enter}");
    play();
    EXPECT_EQ(os::readFile(inputFile()), bytes);
    EXPECT_THAT(office.messages(), IsEmpty());
}

TEST_F(Sequence, DownInTheChooserTakesItsPresetEntry) {
    SectionInput input = sampleInput("PLATTENBALKEN");
    add("P1", input);
    // The preset entry depends on how the chooser was reached: straight after opening it leads to
    // the first mask, and after the output options, as below, it stores.
    change("P1").keys("{Down}").expect("Art des Querschnitts").keys("{Esc}").answer("Nein");
    change("P1").keys("3{Alt+i}{PgDn}").expect("Position ändern").keys("{Down}");
    play();
    // Switching the input picture off moves the choice of pictures as well, so both words differ
    // from the sample.
    input.options[Option::PictureChoice] = 2; // without the input picture
    input.options.set(Option::InputPicture, false);
    EXPECT_EQ(stored().options.words, input.options.words);
}

TEST_F(Sequence, TheStressMasksComeOnlyWithTheSwitch) {
    add("P1", sampleInput("BLECH"));
    // The way runs backwards, from the output options through cut lines, points and load cases to
    // the section and the first mask. This proves that the stress masks are there before the
    // switch is turned off.
    change("P1").keys("3{PgUp}").expect("Schnitte").keys("{PgUp}").expect("Spannungspunkte");
    user.keys("{PgUp}").expect("Lastfälle").keys("{PgUp}").expect("Geschweißt").keys("{PgUp}");
    // With the stresses off, the output options follow directly after the section, and PgUp leads
    // straight back to it.
    user.keys("{Alt+n}{PgDn}{PgDn}").expect("Ausgabe").keys("{PgUp}").expect("Geschweißt").keys("{PgDn}{PgDn}4");
    play();
    EXPECT_FALSE(stored().options.withStresses());
    EXPECT_EQ(stored().stress, sampleInput("BLECH").stress) << "kept for the next time";
}

TEST_F(Sequence, ATemporarySaveMustBeCompletedBeforeItCanBeComputed) {
    create("P1").keys("{Alt+m}").keys(leaveFields);
    // Two bars of 10 by 100 and 100 by 10 cross each other. Esc with "Ja" saves them without the
    // check that leaving the mask would make, so the position is only temporary.
    fill({"Kreuz", "2", "10", "100", "", "0", "0", "", "2", "100", "10", "", "40", "-40"}).keys("{Esc}").answer("Ja");
    // Computing P1 now has to be refused with the message checked below.
    user.keys("3P1{Enter}{Esc}");
    play();
    EXPECT_TRUE(isTemporary("P1"));
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("nur zeitwilig gespeichert")));

    // Neither storing nor going on to the output options is possible until the section has been
    // checked; the chooser simply stays.
    change("P1").keys("4").expect("Position ändern").keys("3").expect("Position ändern").keys("{Esc}");
    play();
    EXPECT_TRUE(isTemporary("P1"));

    change("P1").keys("2").keys(leaveFields);
    // The check now finds the overlap. Once one bar is deleted the section passes, the store makes
    // the position complete, and the same key 3 hands it over to the computation.
    told("überschneiden sich").keys("{Alt+s}").keys(leaveFields).keys("{PgDn}4").keys("3P1{Enter}{Enter}");
    EXPECT_THAT(office.run(Sxv1).successor.value().command, ElementsAre("sxv2.EXE"));
    EXPECT_FALSE(isTemporary("P1"));
}

TEST_F(Sequence, F11SavesAReadableRecordInTheMiddleOfAWindow) {
    add("P1", sampleInput("BLECH"));
    // Alt+e opens the window of plates and Alt+s deletes the web there. F11 then saves while this
    // window is still open, so the record must already have two plates and not the three of the
    // sample.
    change("P1").keys("2{Alt+e}{Alt+s}{F11}").then([&] {
        EXPECT_EQ(stored().thin.plates.size(), 2U);
        EXPECT_EQ(office.project().Possr("P1")->savedAtMask(), 2);
        EXPECT_TRUE(os::exists("pr_tmp.tmp")) << "the input goes on";
        // What lay on the web is gone with it; the flanges keep theirs under their new numbers.
        const StressInput blech = sampleInput("BLECH").stress;
        // The points keep their places and differ from the sample only in the element number. The
        // one cut line left is the search on the first plate.
        EXPECT_EQ(stored().stress, (StressInput{.loadCases = blech.loadCases,
                                                .points = {{1, blech.points[0].at}, {2, blech.points[1].at}},
                                                .cutLines = {{.element = 1, .kind = CutKind::Search}}}));
    });
    // The loss of points is told when the window is left, not at the save. "Nein" then ends the
    // input.
    user.keys("{Esc}").expect("Nicht mehr auf dem geänderten Querschnitt").keys("{Enter}{Esc}").answer("Nein");
    play();
}

TEST_F(Sequence, F11InAHoleWindowLeavesTheProfileOfItsRow) {
    add("P1", sampleInput("KRANBAHN")); // row 1 a HEB 300, row 3 an angle with legs of 100 mm
    // F11 is pressed while the window of holes lies over that of the rows. The hole entered
    // afterwards must still be checked against the profile of row 1: its place of 100 mm has to
    // fit there.
    change("P1").keys("2{Alt+e}").click("Loch").keys("{F11}");
    fill({"2", "100", "21"}).keys(leaveFields).keys(leaveFields).expect("Dünnwandiger Querschnitt");
    user.keys("{PgDn}{PgDn}4");
    play();
    EXPECT_THAT(office.messages(), IsEmpty());
    SectionInput expected = sampleInput("KRANBAHN");
    // The typed 100 and 21 mm are stored in metres, and everything else in the section must equal
    // the sample.
    expected.thin.rows.at(0).holes = {{2, 0.1F, 0.021F}};
    EXPECT_EQ(stored().thin, expected.thin);
}

TEST_F(Sequence, ARowStartedOnTheEmptyRowOfAWindowIsSavedAndStoredAsTyped) {
    SectionInput polygon = sampleInput("PLATTENBALKEN"); // in centimetres
    polygon.solid.parts = {{.shape = SolidShape::FreePolygon, .points = {{0, 0}, {1, 0}, {1, 1}}}};
    polygon.stress = {};
    ThinElement plate;
    // This is the plate that the typed 30 mm should give; all its other values are those of a
    // fresh element.
    plate.posY = 0.03F;
    // Each case names its sample, how to reach the window, where to click, what to type and what
    // the record must then hold.
    struct Case {
        std::string name;
        SectionInput input;
        std::string opening; // from the chooser to the window
        Cell emptyRow;       // its first field
        std::string typed;
        std::function<void(const SectionInput&)> expect;
    };
    const Case cases[] = {
        {"POLYGON",
         polygon,
         "2{Alt+b}",
         {12, 15},
         "50{Enter}",
         [](const SectionInput& stored) {
             // The second coordinate was not typed and counts as 0, so the fourth point is (0.5,
             // 0).
             EXPECT_EQ(stored.solid.parts.at(0).points, (std::vector<StoredPoint>{{0, 0}, {1, 0}, {1, 1}, {0.5F, 0}}));
         }},
        {"BLECH",
         sampleInput("BLECH"),
         "2{Alt+e}",
         {12, 9},
         "30{Enter}",
         [&](const SectionInput& stored) {
             ASSERT_EQ(stored.thin.plates.size(), 4U);
             // The row has no dimensions yet, but it must not be dropped: what was typed is kept
             // as it stands.
             EXPECT_EQ(stored.thin.plates[3], plate);
         }},
        {"KRANBAHN",
         sampleInput("KRANBAHN"),
         "2{Alt+e}",
         {12, 9},
         "B{Enter}25{Enter}",
         [](const SectionInput& stored) {
             // Here the kind "B" and one place are typed. The 25 mm become 0.025, and the fields
             // not reached are 0.
             ASSERT_EQ(stored.thin.rows.size(), 5U);
             const ThinElement& row = stored.thin.rows[4];
             EXPECT_EQ(row.elementKind(), 0);
             EXPECT_EQ(std::tuple(row.posY, row.posZ, row.plateWidth, row.plateThickness, row.angle),
                       std::tuple(0.025F, 0.0F, 0.0F, 0.0F, 0.0F));
         }},
    };
    for (int number = 1; const Case& each : cases) {
        SCOPED_TRACE(each.name);
        add(each.name, each.input);
        change(each.name).keys(each.opening).click(each.emptyRow.row, each.emptyRow.column).keys(each.typed);
        // The record is checked twice, right after F11 and after leaving with "Ja". The number is
        // captured by copy, while the case itself outlives the step.
        user.keys("{F11}").then([&, number] { each.expect(stored(number)); }).keys("{Esc}{Esc}").answer("Ja");
        play();
        // The positions are added in the order of the cases, so the running number is also the
        // number of the record file.
        each.expect(stored(number++));
    }
}

/// Two bindings as the format page lays them out, not in the order of their slots: a live link and a frozen copy.
std::string twoLoadBindings() {
    // The head takes 12 bytes: the mark, a 1 and the count of bindings. Each binding takes 64
    // bytes of numbers and 260 of text, which makes 12 + 2 * 324 = 660 bytes.
    ByteWriter out;
    out.raw("VXBD").i32(1).i32(2);
    const auto binding = [&](std::array<int, 3> slot, int id, double factor, double value, std::string_view source) {
        for (const int index : slot)
            out.i32(index);
        out.i32(id).i32(2).i32(3).i32(1).i32(0).f64(factor).f64(value).i32(0).i32(0).i32(0).i32(7);
        out.text(source, 260);
    };
    // The slot {3, 1, 2} comes before {1, 1, 1} on purpose: a save that wrote the bindings in
    // sorted order would change the bytes and be noticed.
    binding({3, 1, 2}, 4, 1.5, 42.5, toDos("Träger"));
    binding({1, 1, 1}, -1, 1, 10, "C:\\VESTRIX\\W1\\D1\\Q1");
    return out.bytes();
}

TEST_F(Sequence, EverySaveKeepsTheLoadBindingsThatThePositionHoldsAndItsRecordFlagsThem) {
    const std::string valid = twoLoadBindings();
    ASSERT_EQ(valid.size(), 660U);
    // The first binding ends at byte 336, and 400 is where the text of the second begins. The head
    // thus still promises two bindings, but the second is incomplete.
    const std::string damaged = valid.substr(0, 400);
    // From mask 1 through every mask of BLECH back to the chooser: masks 1 to 5, then 6.
    std::string everyMask;
    // Masks 1 to 5 have fields to leave before the page can be turned, hence two page keys each.
    // The last mask needs one.
    for (int mask = 1; mask <= 5; ++mask)
        everyMask += leaveFields;
    everyMask += "{PgDn}";
    // A store, F11 and a store, F11 and Esc with "Ja": each after a position list that flags the file and one that
    // does not, as the set-up writes it.
    const struct {
        std::string keys;
        bool stores;
    } saves[] = {{"1" + everyMask + "4", true}, {"1{F11}" + everyMask + "4", true}, {"1{F11}{Esc}", false}};
    int number = 0;
    // Two files, flagged or not, and three ways to save make twelve positions, each with a name
    // and number of its own.
    for (const std::string* bytes : {&valid, &damaged})
        for (const bool flagged : {true, false})
            for (const auto& [keys, stores] : saves) {
                const std::string name = "P" + std::to_string(++number);
                add(name, sampleInput("BLECH"));
                Position position = office.project().Possr(name).value();
                position.setKind(fileKind::loadBindings, flagged);
                // The list is rewritten before the file is put in place, so list and file can
                // disagree when the program opens the position.
                office.project().Plwr(position, "4.50m");
                const std::string file = office.positionFile(position.number, fileKind::loadBindings);
                os::writeFile(file, *bytes);
                // The messages of all rounds pile up in one list, so the count before this round
                // marks where its own begin.
                const std::size_t before = office.messages().size();
                // This step refers to the variables of the round. That works because play() plays
                // the script to its end before the round is over.
                const auto keeps = [&] { EXPECT_EQ(os::readFile(file), *bytes) << name << keys; };
                // The file is compared in the middle, with the keys played but the question not
                // yet answered, and again once the start mask is back.
                change(name).keys(keys).then(keeps);
                if (!stores)
                    user.answer("Ja");
                user.expect("Was möchten Sie tun").then(keeps);
                play();
                const Position after = office.project().Possr(name).value();
                // The flag must be set whatever the list said before, and also for the damaged
                // file, since the file is still there.
                EXPECT_TRUE(after.hasKind(fileKind::loadBindings)) << name << keys;
                EXPECT_EQ(after.isTemporary(), !stores) << name << keys;

                // A file that cannot be read is told at each opening, and is refused at each save.
                const std::string damagedFile = "Error \"2\"\nOld version of file!";
                const std::string unread = "Die Lastbindungen der Position in der Datei \"" + fromDos(file) +
                                           "\" konnten nicht gelesen werden. Die Datei bleibt unverändert; solange sie "
                                           "da ist, werden keine Lastbindungen der Position gespeichert.";
                const std::string refused = "Die Lastbindungen werden nicht gespeichert: Die Datei \"" + fromDos(file) +
                                            "\" konnte nicht gelesen werden und bleibt unverändert.";
                const std::vector<std::string> all = office.messages();
                // Only the messages from this round are compared, as a complete list in their
                // order.
                const std::vector<std::string> told(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
                std::vector<std::string> expected;
                // The damaged file causes two messages on opening. F11 adds one refusal, and
                // leaving with "Ja" another: two messages for the plain store, three for F11 with
                // a store, four for F11 with Esc.
                if (bytes == &damaged) {
                    expected = {damagedFile, unread};
                    if (keys.find("{F11}") != std::string::npos)
                        expected.push_back(refused);
                    if (!stores)
                        expected.push_back(refused);
                }
                EXPECT_EQ(told, expected) << name << keys;
            }
}

TEST_F(Sequence, ABindingFileThatASaveMakesIsFlaggedAndACopyHasNone) {
    add("P1", sampleInput("BLECH"));
    const std::string file = office.positionFile(1, fileKind::loadBindings);
    // F11 writes the bindings that the position holds, none, and the store keeps the file that this made.
    change("P1").keys("1{F11}").then([&] {
        // This is the same head as in twoLoadBindings, but with a count of 0. The length 12 is
        // needed because of the zero bytes.
        EXPECT_EQ(os::readFile(file), std::string("VXBD\1\0\0\0\0\0\0\0", 12));
        EXPECT_TRUE(office.project().Possr("P1").value().hasKind(fileKind::loadBindings));
    });
    // The way leads through all the masks, as in the test above: five with fields, then the last
    // one, and "4" stores.
    user.keys(leaveFields).keys(leaveFields).keys(leaveFields).keys(leaveFields).keys(leaveFields).keys("{PgDn}4");
    play();
    EXPECT_TRUE(os::exists(file));
    EXPECT_TRUE(office.project().Possr("P1").value().hasKind(fileKind::loadBindings));

    // The copy leaves the bindings with their position.
    os::writeFile(file, twoLoadBindings());
    // P1 is copied to the new name P2 and stored. By now the file of P1 holds two bindings, so an
    // unwanted copy could not be mistaken for an empty file.
    user.keys("2P1{Enter}J{Enter}P2{Enter}{Enter}").expect("Beschreibung").keys(leaveFields).keys("4");
    play();
    EXPECT_EQ(os::readFile(file), twoLoadBindings());
    EXPECT_TRUE(office.project().Possr("P1").value().hasKind(fileKind::loadBindings));
    EXPECT_FALSE(office.project().Possr("P2").value().hasKind(fileKind::loadBindings));
    EXPECT_FALSE(os::exists(office.positionFile(2, fileKind::loadBindings)));
}

TEST_F(Sequence, ANewSectionKeepsTheFormatsOfTheOneBeforeUntilMask1IsLeft) {
    SectionInput girder = sampleInput("TRAEGER"); // in millimetres
    girder.options.setForceUnit(ForceUnit::Meganewton);
    // The odd values 7 and 9 make it visible whether these words are carried over from one input
    // to the next.
    girder.options.words.at(8) = 7; // the two words that mean nothing here
    girder.options.words.at(9) = 9;
    add("P1", girder);
    // As the new position stores them: the display formats, and the two words.
    const auto savedOptions = [&](std::vector<std::string> formats) {
        // The step runs later, so the list of formats is copied into it. It reads position 2, the
        // new one.
        user.keys("{F11}").then([=, this] {
            const std::string options = splitFramedRecords(os::readFile(inputFile(2))).at(1);
            std::vector<std::string> stored;
            // The display formats fill the record from byte 600 to its end, four bytes each.
            for (std::size_t start = 600; start < options.size(); start += 4)
                stored.push_back(options.substr(start, 4));
            EXPECT_EQ(stored, formats);
            // The options are words of four bytes, so word 8 begins at byte 32 and word 9 follows
            // it.
            ByteReader words(std::string_view(options).substr(32));
            EXPECT_EQ(words.i32(), 7);
            EXPECT_EQ(words.i32(), 9);
        });
    };
    // The girder is just opened and left again, which is enough to leave its formats and words
    // behind for the next new position.
    change("P1").keys("{Esc}");
    create("P2");
    // While mask 1 is open, the formats of the millimetre girder still stand. Leaving the mask
    // sets those for the unit of the new section, but the two words remain.
    savedOptions({"f4.0", "f8.1", "f7.1", "f9.5", "f8.5", "f8.6"});
    user.keys("{PgDn}").expect("Dünnwandiger Querschnitt");
    savedOptions({"f5.1", "f8.2", "f7.2", "f9.2", "f8.2", "f8.3"});
    user.keys("{Esc}").answer("Nein");
    play();
}

TEST_F(Sequence, AFailedStoreKeepsTheInputForAnotherTry) {
    add("P1", sampleInput("TRAEGER"));
    // The file is made read-only in a step because the position has to be opened first. The store
    // then fails, names the file and returns to the chooser with the input still open.
    change("P1").then([&] { makeReadOnly(inputFile()); }).keys("3{Alt+e}{PgDn}4").expect("Position ändern").then([&] {
        EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("dat0001.001")));
        // The old record must be whole: the input picture, switched off in the open input, is
        // still on in the file.
        EXPECT_TRUE(stored().options.isOn(Option::InputPicture));
        // With the rights given back, the Enter below repeats the store from the chooser, without
        // anything being typed again.
        std::filesystem::permissions(os::hostPath(inputFile()), std::filesystem::perms::owner_all);
    });
    user.keys("{Enter}");
    play();
    EXPECT_FALSE(stored().options.isOn(Option::InputPicture));
}

TEST_F(Sequence, AStoreRefusedByAColleaguesLockKeepsTheInput) {
    add("P1", sampleInput("TRAEGER"));
    // The lock stands before the position is opened. By the time the store is refused, the user
    // has been told of it twice.
    office.lockAs(1, "schulz");
    change("P1").keys("3{Alt+e}{PgDn}4").expect("noch nicht gespeichert").then([&] {
        EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("anderen Benutzer"), HasSubstr("anderen Benutzer")));
        EXPECT_TRUE(stored().options.isOn(Option::InputPicture));
        // The colleague's lock is released while the chooser is open, so the next try goes through
        // with the change that was kept.
        office.lockAs(1, "");
    });
    user.keys("{Enter}");
    play();
    EXPECT_FALSE(stored().options.isOn(Option::InputPicture));
}

TEST_F(Sequence, ADamagedRecordIsNamedAndLeftAlone) {
    // The record is plain text and cannot be read. Both the attempt to change the position and the
    // one to list it must name its file.
    office.addPosition("P1", "1 0 0.01\r\n");
    user.keys("2P1{Enter}").keys(leaveFields).keys(leaveFields).keys("4P1{Enter}");
    play();
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("dat0001.001"), HasSubstr("dat0001.001")));
    EXPECT_EQ(os::readFile(inputFile()), "1 0 0.01\r\n");
    // An opening that fails may not leave the position locked, or nobody could work on it
    // afterwards.
    EXPECT_EQ(office.record(1).text(PositionRecord::holder), "");
}

TEST_F(Sequence, ADamagedInstalledFileIsNamedAndWhatWasTypedCanStillBeSaved) {
    // The text to be replaced must occur in the shipped file: if find fails, replace throws, and
    // the test cannot pass without having done its damage.
    const auto replaced = [](std::string from, std::string to) {
        return [=](std::string bytes) { return bytes.replace(bytes.find(from), from.size(), to); };
    };
    // The function keeps the first count lines with their line ends: for each line, end moves just
    // behind the next one. The file must have at least that many lines.
    const auto cutToLines = [](int count) {
        return [=](const std::string& bytes) {
            std::size_t end = 0;
            for (int line = 0; line < count; ++line)
                end = bytes.find('\n', end) + 1;
            return bytes.substr(0, end);
        };
    };
    struct Case {
        std::string file;
        std::function<std::string(std::string)> damage;
        std::string keys; // from the chooser to where the file is read
        std::string message;
    };
    // This goes by way of the windows of the rolled profile, since the sketch is not read before
    // it is drawn.
    constexpr const char* sketch = "2{Alt+e}{Alt+l}{Alt+p}";
    const Case cases[] = {
        // The edges of the kind buttons of the thin-walled mask: ten integers a line.
        {"dunqsein.msk", replaced("(10I4)", "(10A4)"), "2",
         "dunqsein.msk: Maske 900, Textzeile 13: Format \"(10A4)\": Die Zeile braucht 10 ganze Zahlen, das "
         "Format hat nur 0 Felder der Art I."},
        {"dunqsein.msk", replaced("(10I4)", "(5I4)"), "2",
         "dunqsein.msk: Maske 900, Textzeile 13: Format \"(5I4)\": Die Zeile braucht 10 ganze Zahlen, das "
         "Format hat nur 5 Felder der Art I."},
        {"dunqsein.msk", replaced("  -4 -11   4 -11   9   1", "  -4 -11   4 -11   x   1"), "2",
         "dunqsein.msk: Maske 900, Textzeile 1: Format \"(10I4)\": \"   x\" ist keine gültige Zahl."},
        {"dunqsein.msk", cutToLines(270), "2", "dunqsein.msk: Maske 900 nicht gefunden."},
        // The profile sketch of a rolled profile, a drawn mask; the font of the section's picture.
        {"dunqsein.msk", replaced("('Schwerp. ys',F7.2", "('Schwerp. ys',Q7.2"), sketch,
         "dunqsein.msk: Maske 9, Textzeile 3: Format \"('Schwerp. ys',Q7.2,' mm')\": Fehler bei Zeichen 15."},
        {"zgra.dat", [](const std::string& bytes) { return bytes.substr(0, 1000); }, "2",
         "zgra.dat: Lesefehler in ZGRA.DAT"},
    };
    add("P1", sampleInput("TRAEGER"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        // The position of the case in the array gives a text of its own, "Fall 1", "Fall 2" and so
        // on, so a description left over from an earlier round cannot pass for the new one.
        const std::string typed = "Fall " + std::to_string(&test - cases + 1);
        const std::size_t told = office.messages().size();
        // The shipped file is kept and written back after each round, because all rounds share one
        // installation.
        const std::string shipped = os::readFile(test.file);
        os::writeFile(test.file, test.damage(shipped));
        user.keys("2P1{Enter}").keys(leaveFields).expect("Beschreibung").type(typed).keys("{Enter}");
        // The keys lead to the damaged file. After the error the program offers to save, and "Ja"
        // accepts.
        user.keys(leaveFields).expect("Position ändern").keys(test.keys).answer("Ja");
        play();
        os::writeFile(test.file, shipped);

        const std::vector<std::string> messages = office.messages();
        // One message for each damage, and nothing after it: the save itself must not run into the
        // same file again.
        EXPECT_THAT(std::vector(messages.begin() + static_cast<std::ptrdiff_t>(told), messages.end()),
                    ElementsAre(test.message));
        // The save is a temporary one. It has to hold the description typed just before and the
        // section unchanged.
        EXPECT_TRUE(isTemporary("P1"));
        EXPECT_EQ(Dat0_readFile(office.positionFile(1, fileKind::description)).lines[0].trimmed(), typed);
        EXPECT_EQ(stored(), sampleInput("TRAEGER"));
    }

    // Opened from the command line, the program ends once it has offered the save.
    add("P2", sampleInput("BLECH"));
    // With this request the program opens the position from the command line at the chooser,
    // without the start mask.
    office.request(ProgramState::ChangePosition);
    const std::string shipped = os::readFile("zgra.dat");
    os::writeFile("zgra.dat", shipped.substr(0, 1000));
    user.expect("Position ändern").keys("2").answer("Ja");
    // No program may follow after the failure, although the save was made.
    EXPECT_FALSE(office.run(Sxv1, {"P2"}).successor);
    os::writeFile("zgra.dat", shipped);
    EXPECT_EQ(office.messages().back(), "zgra.dat: Lesefehler in ZGRA.DAT");
    EXPECT_TRUE(isTemporary("P2"));
}

TEST_F(Sequence, APositionWhoseFileCannotBeCopiedIsNotOpened) {
    add("P1", sampleInput("TRAEGER"));
    add("P2", sampleInput("BLECH"));
    change("P1").keys("4"); // leaves the girder in the work file
    // The file is removed in a step, after P1 has been stored, so the position list still names P2
    // when its file is already gone.
    user.then([&] { os::removeFiles(inputFile(2)); });
    user.keys("2P2{Enter}").keys(leaveFields).then([&] {
        EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("dat0002.001")));
        // The chooser must not appear: it would offer the girder from the work file under the name
        // of P2.
        EXPECT_FALSE(user.shows("Wo soll die Eingabe weitergehen"));
    });
    user.keys("{Esc}4P2{Enter}{Esc}");
    play();
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr("dat0002.001"), HasSubstr("dat0002.001")));
    EXPECT_FALSE(os::exists(inputFile(2)));
    // The attempt to list P2 fails as well, and no list may be noted for it.
    EXPECT_FALSE(office.record(2).hasKind(fileKind::list));
}

TEST_F(Sequence, WithoutTheLibraryOnlyProfilesAreRefused) {
    // Without this library the profiles cannot be looked up. The message comes when the
    // thin-walled mask is reached, and again at the attempt to leave it.
    os::removeFiles("qwerte_n.bib");
    user.keys("1P1{Enter}{Enter}").keys(leaveFields);
    told("QWERTE_N.BIB fehlt").keys("{PgDn}{PgDn}");
    // Going back and choosing the solid section must still work, as it needs no profiles.
    told("QWERTE_N.BIB fehlt").keys("{Esc}{PgUp}{Alt+m}").keys(leaveFields);
    fill({"", "2", "40", "100", ""}).keys(leaveFields).keys("{PgDn}");
    play();
    EXPECT_EQ(stored().solid.parts.size(), 1U);
}

TEST_F(Sequence, TheCommandLineOpensOnePositionAndEnds) {
    // The name has 16 characters, but ä and ü take two bytes each in UTF-8, which makes 18.
    add("Träger Süd Ost 1", sampleInput("TRAEGER"));
    // After a store, the run started with a position names a successor with an empty command; in
    // the runs below that end without one, there is no successor at all.
    user.expect("Position ändern").keys("3{Alt+b}{PgDn}4");
    // Sixteen characters of the name, but more than sixteen bytes.
    EXPECT_THAT(office.run(Sxv1, {"Träger Süd Ost 1, Achse B"}).successor.value().command, IsEmpty())
        << "back to the manager";
    EXPECT_FALSE(stored().options.isOn(Option::ThinValueList));

    user.keys("1{Esc}").answer("Nein");
    EXPECT_FALSE(office.run(Sxv1, {"Träger Süd Ost 1"}).successor);
    EXPECT_FALSE(office.run(Sxv1, {"NOPE"}).successor);
    EXPECT_THAT(office.messages(), ElementsAre(HasSubstr(" POSITION NICHT VORHANDEN")));

    user.keys("5");
    EXPECT_THAT(office.run(Sxv1, {"one", "two"}).successor.value().command, ElementsAre("STKAT_N.EXE", "sxv1.exe"));
}

// The samples are checked in two ways: they are the complete positions of the first project, and a
// walk through all masks writes back exactly the same bytes.
TEST(Samples, AreInTheFirstProjectAndPassEveryMaskUnchanged) {
    Installation office(true);
    const std::vector<Position> positions = office.project().positions(Accept::Complete);
    ASSERT_EQ(positions.size(), 4U);
    for (const Position& position : positions) {
        const SectionInput sample = sampleInput(position.name);
        // The step looks at the screen when it is played and presses PgDn only while the chooser
        // is not there. So one script suits samples with and without stress masks.
        const auto forward = [&] {
            if (!office.user.shows("Position ändern"))
                office.user.keys("{PgDn}");
        };
        office.user.keys("1");
        // Eleven is the longest way: five masks with two page keys each, and one key for the last.
        // On a shorter way the remaining steps do nothing.
        for (int key = 0; key < 11; ++key)
            office.user.then(forward);
        office.user.keys("4");
        EXPECT_TRUE(office.run(Sxv1, {position.name}).successor);
        EXPECT_EQ(os::readFile(office.positionFile(position.number, fileKind::input)), writeInputRecord(sample))
            << position.name;
    }
}

TEST_F(Sequence, RandomInputNeverStoresAnUnreadableRecord) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::string name = "P" + std::to_string(seed);
        // Odd seeds work on the solid sample and even ones on the thin-walled one.
        add(name, sampleInput(seed % 2 ? "PLATTENBALKEN" : "BLECH"));
        // A back end of its own for each seed keeps the messages and leftover keys of one run out
        // of the next.
        window::ScriptedBackend monkey;
        // The entry varies with the seed between 1 and 3: seed 1 starts with 2, seed 2 with 3 and
        // seed 3 with 1.
        monkey.keys(std::to_string(seed % 3 + 1));
        // Ten rounds of random input each end with F11, so records are saved in many different
        // states. The seeds stay apart: 100 to 109 for seed 1, 200 to 209 for seed 2.
        for (int round = 0; round < 10; ++round)
            monkey.random(100 * seed + static_cast<unsigned>(round), 30).keys("{F11}");
        // Random keys need not lead the program to its end. A script that runs out or does not fit
        // is therefore no failure here; what counts is checked below.
        try {
            runProgram([&] { Sxv1({{name}, [](const Successor&) {}}); });
        } catch (const window::ScriptError&) {
        }
        for (const window::Message& message : monkey.messages()) // Ctrl+L rightly finds no reactions
            EXPECT_EQ(message.caption, "Lastweiterleitung") << seed << ": " << message.text;
        // Whatever was saved last must still be readable. The values may be anything, but reading
        // the record may not throw.
        EXPECT_NO_THROW(stored(static_cast<int>(seed))) << seed;
    }
}

} // namespace
} // namespace vx::test
