// The batch list `STAP`.
#include "framework/batch/batch_list.h"

#include "base/format.h"
#include "base/records.h"
#include "suite/project/position_record.h"

namespace vx {
namespace {

// Converts between the file's fixed records and a list of entries. A record holds the name in
// columns 1 to 16, the program code in 17 to 21, the number in 22 to 25 and the mark in 26 to 29;
// the rest is padding. Free records are dropped on reading and added again at the end on writing,
// so gaps between entries close.
constexpr int recordLength = 36;
constexpr int numberWidth = 4;

} // namespace

BatchList BatchList::parse(std::string_view bytes) {
    const DirectRecords records(recordLength, std::string(bytes));
    BatchList list;
    // Records count from 1, and those beyond the capacity are ignored.
    for (int index = 1; index <= std::min(records.count(), capacity); ++index) {
        const std::string_view record = records.read(index);
        if (record.starts_with(freeEntryName))
            continue;
        const std::optional<int> number = parseInteger(columns(record, 22, 25));
        if (!number)
            throw DataError("Satz " + std::to_string(index) + " nennt keine Positionsnummer.");
        BatchEntry entry{std::string(trimRight(columns(record, 1, 16))),
                         std::string(trimRight(columns(record, 17, 21))), *number};
        // A blank mark stays empty, which means waiting; an unreadable one becomes 0 and so no
        // longer waits.
        if (const std::string mark = columns(record, 26, 29); !isBlank(mark))
            entry.mark = parseInteger(mark).value_or(0);
        list.entries.push_back(entry);
    }
    return list;
}

std::string BatchList::write() const {
    if (std::ssize(entries) > capacity)
        throw Error("Ein Stapel fasst höchstens 60 Positionen.");
    std::string bytes;
    // Without a mark its columns are left to the padding, which `parse` reads as no mark.
    for (const BatchEntry& entry : entries)
        bytes += padded(padded(entry.name, positionNameWidth) + padded(entry.programCode, programCodeWidth) +
                            formatInteger(entry.number, numberWidth) +
                            (entry.mark ? formatInteger(*entry.mark, numberWidth) : ""),
                        recordLength);
    // Fills up to 60 * 36 = 2160 bytes; the `x` in the name columns is what `parse` recognises as
    // free.
    while (bytes.size() < capacity * recordLength)
        bytes += padded(std::string(positionNameWidth + programCodeWidth + numberWidth, 'x'), recordLength);
    return bytes;
}

} // namespace vx
