// Text, framed and direct-access record files.
#include "base/records.h"

#include "base/bytes.h"
#include "base/error.h"

namespace vx {
namespace {

// Converts whole file contents held in memory to records and back; opening and saving files is
// left to the caller. Text lines and framed records each have a split and a join function, while
// direct-access records stay in one byte string that is indexed by record number. Framed reading
// takes a start byte, then one opening mark per record until the end mark, and hands each opening
// mark to a helper that gathers the record's blocks. Broken framing and impossible record numbers
// or lengths end in `DataError`.
constexpr char endOfText = '\x1A';

// A framed record is a run of blocks, each between two equal marks: its length, or `continued` for a full block that
// is not the record's last.
constexpr std::uint8_t fileStart = 0x4B;
constexpr std::uint8_t blockSize = 128;
// This mark and `fileEnd` lie above `blockSize`, so neither can be mistaken for a length.
constexpr std::uint8_t continued = 0x81;
constexpr std::uint8_t fileEnd = 0x82;

/// Reads the record whose first mark has been taken already.
std::string readFramedRecord(ByteReader& reader, std::uint8_t mark) {
    std::string record;
    for (;; mark = reader.u8()) {
        // `continued` is one more than a full block, so the minimum turns it into 128 bytes.
        record += reader.raw(std::min(mark, blockSize));
        // An end mark after a continued block fails here as well: a file cannot end in the middle
        // of a record.
        if (mark > continued || reader.u8() != mark)
            throw DataError("Die Satzmarken sind beschädigt.");
        if (mark != continued)
            return record;
    }
}

} // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    return splitAllLines(bytes.substr(0, bytes.find(endOfText)));
}

std::vector<std::string> splitAllLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        std::string_view line = bytes.substr(0, bytes.find('\n'));
        // The extra one is the line feed, which the last line may lack. A line feed at the very
        // end adds no empty line.
        bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

std::vector<std::string> splitFramedRecords(std::string_view bytes) {
    ByteReader reader(bytes);
    if (reader.u8() != fileStart)
        throw DataError("Die Datei beginnt nicht mit der Kennung einer Satzdatei.");
    std::vector<std::string> records;
    // A mark of 0 is no end but an empty record. Bytes after the end mark are not looked at.
    for (std::uint8_t mark = reader.u8(); mark != fileEnd; mark = reader.u8())
        records.push_back(readFramedRecord(reader, mark));
    return records;
}

std::string joinFramedRecords(const std::vector<std::string>& records) {
    ByteWriter writer;
    writer.u8(fileStart);
    for (std::string_view rest : records) {
        // A rest of exactly 128 bytes is left for the final block, so 300 bytes go out as 128, 128
        // and 44. What remains fits the one-byte length.
        for (; rest.size() > blockSize; rest.remove_prefix(blockSize))
            writer.u8(continued).raw(rest.substr(0, blockSize)).u8(continued);
        const auto length = static_cast<std::uint8_t>(rest.size());
        writer.u8(length).raw(rest).u8(length);
    }
    return writer.u8(fileEnd).bytes();
}

DirectRecords::DirectRecords(int recordLength, std::string bytes)
    : recordLength_(recordLength), bytes_(std::move(bytes)) {
    // `count` divides by the length, so zero must not get through.
    if (recordLength < 1)
        throw DataError("Die Satzlänge " + std::to_string(recordLength) + " ist unzulässig.");
}

int DirectRecords::count() const {
    return static_cast<int>(bytes_.size() / recordLength_);
}

std::string_view DirectRecords::read(int number) const {
    if (number < 1 || number > count())
        throw DataError("Satz " + std::to_string(number) + " ist nicht vorhanden.");
    // The view points into `bytes_`; a later `write` can invalidate it.
    return std::string_view(bytes_).substr((number - 1) * recordLength_, recordLength_);
}

void DirectRecords::write(int number, std::string_view record, char filler) {
    if (number < 1 || record.size() > recordLength_)
        throw DataError("Satz " + std::to_string(number) + " passt nicht in die Datei.");
    // Grows the file where needed but does not shorten it. With length 10, writing record 3 to an
    // empty file makes 30 bytes, the first 20 of them filler.
    bytes_.resize(std::max(bytes_.size(), number * recordLength_), filler);
    bytes_.replace((number - 1) * recordLength_, recordLength_,
                   std::string(record).append(recordLength_ - record.size(), filler));
}

} // namespace vx
