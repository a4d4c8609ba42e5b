// Fixed-width text, code pages, byte packing and record files.
#include "base/bytes.h"
#include "base/code_page.h"
#include "base/error.h"
#include "base/records.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::string>;

// Columns count from 1 and whatever falls outside the six is dropped. Putting "xyz" at 5 keeps
// "xy", and putting "12" at 0 loses the 1 before the field while the 2 lands in column 1.
// Comparison ignores a difference in trailing blanks, and columns 7 and 8 read as blanks.
TEST(Text, FieldsAreCutPaddedAndAddressedByColumn) {
    FixedText<6> field = "ab";
    EXPECT_EQ(field.view(), "ab    ");
    EXPECT_TRUE(field == "ab ");
    field.put(5, "xyz");
    field.put(0, "12");
    EXPECT_EQ(field.view(), "2b  xy");
    EXPECT_EQ(field.columns(5, 8), "xy  ");

    // Writing past the end first fills the gap with blanks, so column 3 becomes one.
    std::string line = "ab";
    overwrite(line, 4, "c");
    EXPECT_EQ(line, "ab c");
    // The length leaves out trailing blanks but counts leading ones, and it is at least 1, even
    // for an empty text.
    EXPECT_EQ(Lmstrl(" a  "), 2);
    EXPECT_EQ(Lmstrl("   "), 1);
    EXPECT_EQ(Lmstrl(""), 1);
}

TEST(CodePage, ConvertsBetweenAllThree) {
    EXPECT_EQ(toDos("äß²°│"), "\x84\xE1\xFD\xF8\xB3");
    EXPECT_EQ(dosToWindows("\x84\xE1"), "\xE4\xDF");
    EXPECT_EQ(fromWindows("\x80\xD6"), "€Ö");
    // Each character without a DOS code becomes one question mark. So does a lead byte cut off
    // from its successor, and the two-byte overlong form counts as one character, not two.
    EXPECT_EQ(toDos("€ \xC3 \xC0\xAF"), "? ? ?");
    // All 256 bytes must survive the round trip, so no two codes of a page may decode to the same
    // character.
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(toDos(fromDos(byte)), byte);
        EXPECT_EQ(toWindows(fromWindows(byte)), byte);
    }
}

TEST(Bytes, AreLittleEndianAndChecked) {
    const std::string bytes = ByteWriter().i16(-2).i32(3).f32(4.0F).text("a", 2).bytes();
    // The suffix s keeps the zero bytes, at the first of which a plain literal would end.
    EXPECT_EQ(bytes, "\xFE\xFF\x03\0\0\0\0\0\x80\x40"s + "a ");
    ByteReader reader(bytes);
    EXPECT_EQ(reader.i16(), -2);
    EXPECT_EQ(reader.i32(), 3);
    EXPECT_EQ(reader.f32(), 4.0F);
    // Ten of the twelve bytes are consumed by now, so a four-byte read does not fit into the last
    // two.
    EXPECT_THROW(reader.i32(), DataError);
    EXPECT_THROW(reader.seek(13), DataError);
}

TEST(Records, TextAcceptsBothLineEndsAndTheEndMark) {
    // An empty line counts as a line, a last line needs no line end, and nothing after the 0x1A
    // byte is read.
    EXPECT_EQ(splitLines("a\r\n\nb\x1Ajunk"), (Texts{"a", "", "b"}));
    EXPECT_EQ(joinLines({"a", ""}), "a\r\n\r\n");
}

TEST(Records, FramedRecordsAreCutIntoBlocks) {
    const std::string full(128, 'x');
    const Texts records{"", full, full + "y"};
    // Each block has its length byte before and after it. A full block of 128 bytes carries 0x80
    // when its record ends there and 0x81 when the record goes on, as "y" does here in a block of
    // length 1. The empty record is a block of length 0.
    const std::string bytes = "\x4B\0\0\x80"s + full + "\x80\x81" + full + "\x81\x01y\x01\x82";
    EXPECT_EQ(joinFramedRecords(records), bytes);
    EXPECT_EQ(splitFramedRecords(bytes + "ignored"), records);
    // Every proper prefix must be refused, even the one that lacks just the closing 0x82; bytes
    // behind that mark are ignored.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(splitFramedRecords(bytes.substr(0, size)), DataError);
    // The two length bytes of a block disagree here, 1 before and 2 after.
    EXPECT_THROW(splitFramedRecords("\x4B\x01y\x02\x82"), DataError);
}

TEST(Records, DirectRecordsGrowOnWriting) {
    DirectRecords file(3, "abcd");
    // With records of 3 bytes, "abcd" holds record 1 and a third of record 2, which cannot be
    // read. Writing record 3 first fills record 2 up with the given character and then pads "z" in
    // the same way.
    EXPECT_THROW(file.read(2), DataError);
    file.write(3, "z", '.');
    EXPECT_EQ(file.bytes(), "abcd..z..");
    EXPECT_THROW(file.write(1, "long"), DataError);
}

} // namespace
} // namespace vx
