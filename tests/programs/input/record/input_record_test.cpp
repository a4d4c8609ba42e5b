// The codec of the input record, and the sample positions.
#include "base/error.h"
#include "base/records.h"
#include "programs/input/record/input_record.h"
#include "section/solid/part_check.h"
#include "section/solid/section_check.h"
#include "section/thinwall/checks.h"
#include "tests/support/samples/samples.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::sampleInput;

// Records of every input, from 0.
constexpr int headerRecord = 0;
constexpr int optionsRecord = 1;
constexpr int thinHead = 2;
constexpr int solidHead = 3;
// A slot is seven records, one of 48 bytes and six of 12, so slot n starts at firstSlot + 7 * n.
constexpr int firstSlot = 4;

// Bytes to write over a record from a given offset; the offset counts within the record, without
// its framing.
struct Patch {
    int record;
    int offset;
    std::string bytes;
};

std::string integer(int value) {
    return ByteWriter().i32(value).bytes();
}

// Words count from 1 and take 4 bytes: word 5 starts at byte 16. A hundred of them fill the first
// 400 bytes of the options record.
Patch option(int word, int value) {
    return {optionsRecord, 4 * (word - 1), integer(value)};
}

// The real words follow the integer ones, so word 1 is at byte 400 and word 50 at byte 596. Texts
// such as the number format at 612 come after them.
Patch real(int word, float value) {
    return {optionsRecord, 400 + 4 * (word - 1), ByteWriter().f32(value).bytes()};
}

// Works on the split records and joins them again, so the framing always fits. As many bytes are
// replaced as are put in, which keeps a record's length as long as the patch ends inside it.
std::string patched(const SectionInput& input, const std::vector<Patch>& patches) {
    std::vector<std::string> records = splitFramedRecords(writeInputRecord(input));
    for (const Patch& patch : patches)
        records.at(patch.record).replace(patch.offset, patch.bytes.size(), patch.bytes);
    return joinFramedRecords(records);
}

TEST(InputRecord, TheSamplesAreSoundAndSurviveStoring) {
    for (const char* name : {"TRAEGER", "BLECH", "KRANBAHN", "PLATTENBALKEN"}) {
        SCOPED_TRACE(name);
        const SectionInput input = sampleInput(name);
        EXPECT_EQ(parseInputRecord(writeInputRecord(input)), input);
        // The options decide which half of the input is in use, and only that half has to pass its
        // check.
        EXPECT_FALSE(input.options.isSolid() ? checkArrangement(input.solid).has_value()
                                             : checkThinSection(input.thin).has_value());
        for (const SolidPart& part : input.solid.parts)
            EXPECT_FALSE(checkPart(part));
    }
}

TEST(InputRecord, HasItsRecordsInTheDocumentedOrder) {
    SectionInput input = sampleInput("KRANBAHN");
    input.thin.rows.resize(1);
    input.thin.plates.resize(12);
    // Gives the last plate a content of its own, so that the comparison of slots 12 and 13 below
    // can tell it from a blank plate.
    input.thin.plates.back().plateWidth = 0.5F;
    input.solid.parts = {{.points = {{1, 2}, {3, 4}}}};
    input.stress = {.loadCases = {{1, 2, 3, 4, 5, 6, 7, 8}, {}}, .points = {{}, {}, {}}, .cutLines = {{}}};
    const std::vector<std::string> records = splitFramedRecords(writeInputRecord(input));

    std::vector<std::size_t> sizes{8, 624, 89, 24};
    // One row, twelve plates, the twelfth plate again and one closing slot. That closing slot is
    // there without rows or plates too, which is why the parts of PLATTENBALKEN start at firstSlot
    // + 7.
    for (int slot = 0; slot < 1 + 12 + 1 + 1; ++slot)
        sizes.insert(sizes.end(), {48, 12, 12, 12, 12, 12, 12});
    // 4 + 15 * 7 = 109, the index of the only solid part. Behind it come two load cases, three
    // points, one cut line and two records of 158 bytes.
    const std::size_t part = sizes.size();
    sizes.insert(sizes.end(), {320, 32, 32, 12, 12, 12, 24, 158, 158});
    ASSERT_EQ(records.size(), sizes.size());
    for (std::size_t index = 0; index < sizes.size(); ++index)
        EXPECT_EQ(records[index].size(), sizes[index]) << index;

    // Byte 56 is option word 15: words 15 to 17 count the points, load cases and cut lines.
    EXPECT_EQ(records[optionsRecord].substr(56, 12), integer(3) + integer(2) + integer(1));
    EXPECT_EQ(records[firstSlot + 7 * 13], records[firstSlot + 7 * 12]) << "the twelfth plate comes twice";
    // All first coordinates stand together, then all second ones. There is room for 30 of each, so
    // the second block starts at 24 + 30 * 4 = 144.
    EXPECT_EQ(records[part].substr(24, 8), ByteWriter().f32(1).f32(3).bytes());
    EXPECT_EQ(records[part].substr(144, 8), ByteWriter().f32(2).f32(4).bytes());
    EXPECT_EQ(records[part + 1], ByteWriter().f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).f32(8).bytes());
    EXPECT_EQ(parseInputRecord(joinFramedRecords(records)), input);
}

TEST(InputRecord, KeepsWordsThatHaveNoMeaning) {
    // The parsed input has to carry these bytes along although nothing interprets them; otherwise
    // opening and saving a position would alter its record.
    const std::string bytes =
        patched(sampleInput("BLECH"),
                {option(9, -7), option(100, 12), real(50, 1.5F), {headerRecord, 4, "mark"}, {solidHead, 0, "head"}});
    EXPECT_EQ(writeInputRecord(parseInputRecord(bytes)), bytes);
}

TEST(InputRecord, DerivesTheLengthDisplayAndUpdatesOldVersions) {
    const SectionInput girder = sampleInput("KRANBAHN");
    // Only the length unit and the kind letter are patched. Factor and formats must then follow
    // from unit 2, not from what the record holds for them.
    const SectionInput read = parseInputRecord(patched(girder, {option(5, 2), {thinHead, 20, "V"}}));
    EXPECT_EQ(read.thin.kind, ThinKind::Rows);
    EXPECT_EQ(read.options[RealWord::LengthFactor], 100);
    EXPECT_THAT(read.options.lengthFormats, testing::ElementsAre("f5.1", "f8.2", "f7.2"));
    EXPECT_EQ(read.thin.display.factor, 100);

    struct Case {
        const char* sample;
        int version, lists, listsRead, pictureRead;
    };
    // In version 2 a thin-walled input has its list choice mapped, 2 to 1, 3 to 2 and 4 to 1,
    // while a solid one keeps its 3. The picture choice becomes 1 for both. Version 3 is read as
    // it stands.
    for (const Case& c : {Case{"BLECH", 2, 2, 1, 1}, Case{"BLECH", 2, 3, 2, 1}, Case{"BLECH", 2, 4, 1, 1},
                          Case{"BLECH", 3, 2, 2, 3}, Case{"PLATTENBALKEN", 2, 3, 3, 1}}) {
        const Patch version{headerRecord, 0, integer(c.version)};
        const InputOptions options =
            parseInputRecord(patched(sampleInput(c.sample), {version, option(18, c.lists), option(24, 3)})).options;
        EXPECT_EQ(options[Option::ValueListChoice], c.listsRead) << c.sample << c.version << c.lists;
        EXPECT_EQ(options[Option::PictureChoice], c.pictureRead) << c.sample << c.version << c.lists;
    }
}

TEST(InputRecord, KeepsAnUnknownMaterialCodeAsStoredAndComputesItAsConcrete) {
    // A code is exactly four bytes. The explicit length keeps the zero byte in "BET\0", which a
    // plain literal would lose, leaving the last stored byte unpatched.
    for (const std::string& code :
         {std::string("B35 "), std::string("bet "), std::string("BET\0", 4), std::string(4, '\0')}) {
        SCOPED_TRACE(code);
        const std::string bytes = patched(sampleInput("PLATTENBALKEN"), {{firstSlot + 7 + 1, 12, code}});
        const SectionInput read = parseInputRecord(bytes);
        EXPECT_EQ(read.solid.parts.at(1).material, Material::Concrete);
        EXPECT_EQ(writeInputRecord(read), bytes);
    }
}

TEST(InputRecord, RefusesWhatCannotBeUsed) {
    const SectionInput beam = sampleInput("PLATTENBALKEN"); // four parts, two load cases, three points
    // These indices follow from the sample's counts: one slot, then one record for each part, load
    // case and point. If PLATTENBALKEN changes, they must change too.
    constexpr int part = firstSlot + 7;
    constexpr int point = part + 4 + 2;
    constexpr int cut = point + 3;
    // Many values are just one past the limit: 21 points, 13 plates, 61 parts, 31 polygon points,
    // or element 5 in a beam of four parts. The kind letter takes a single byte at 20, so the
    // counts behind it sit at 21 and 25.
    const std::pair<Patch, const char*> cases[] = {{option(2, 1), "dünnwandig oder massiv"},
                                                   {option(5, 4), "Längeneinheit"},
                                                   {option(6, 0), "Krafteinheit"},
                                                   {option(15, 21), "Spannungspunkte"},
                                                   {option(16, -1), "Lastfälle"},
                                                   {real(1, std::numeric_limits<float>::infinity()), "keine Zahl"},
                                                   {real(5, 0), "Faktor"},
                                                   {{optionsRecord, 612, "f2.5"}, "Zahlenformat"},
                                                   {{thinHead, 20, "X"}, "weder W"},
                                                   {{thinHead, 21, integer(13)}, "Bleche"},
                                                   {{solidHead, 4, integer(61)}, "Teilquerschnitte"},
                                                   {{firstSlot, 44, integer(7)}, "Löcher"},
                                                   {{part, 0, integer(13)}, "Typ"},
                                                   {{part, 16, integer(31)}, "Polygonpunkte"},
                                                   {{point, 0, integer(5)}, "Element eines Spannungspunkts"},
                                                   {{cut, 4, integer(2)}, "Art eines Schnitts"},
                                                   {option(17, 21), "Schnitte"},
                                                   {{thinHead, 25, integer(21)}, "Elemente"},
                                                   {{cut + 2, 14, ByteWriter().i16(8).bytes()}, "Form eines Profils"}};
    for (const auto& [patch, reason] : cases) {
        const std::string bytes = patched(beam, {patch});
        // The text is checked as well, because a wrong count could also fail later for want of
        // records, and the user would be told the wrong reason.
        EXPECT_THAT([&] { parseInputRecord(bytes); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }

    std::vector<std::string> records = splitFramedRecords(writeInputRecord(beam));
    std::vector<std::string> longer = records;
    longer[optionsRecord] += '\0';
    std::vector<std::string> text = records;
    text[part] = "B35 Rechteck 30/60";
    // Must come after the two copies, so that each of the three variants has one defect only.
    records.pop_back();
    // A missing record, one byte too many, text in place of a part, a file cut short, plain text
    // and an empty file: each must end in a DataError, not in another exception or a half-read
    // input.
    for (const std::string& bytes : {joinFramedRecords(records), joinFramedRecords(longer), joinFramedRecords(text),
                                     writeInputRecord(beam).substr(0, 900), std::string("1 0 0.01\r\n"), std::string()})
        EXPECT_THROW(parseInputRecord(bytes), DataError);
}

} // namespace
} // namespace vx
