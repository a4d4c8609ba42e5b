// Where the records of each block type lie, and how one is added.
#include "blockfile/block_records.h"

namespace vx::blocks {
namespace {

/// The pairs that open a grouped record: its index, the size of its own data and the number of its groups.
constexpr int groupedHeadSize = 3 * wordSize;

/// A run of bytes in the file.
struct Extent {
    Offset start = 0;
    Offset size = 0;

    // The first offset behind the run, so a neighbour that follows without a gap starts exactly
    // here.
    Offset end() const { return start + size; }
};

struct Group {
    Offset entry = 0; ///< where its count and size are stored
    Offset start = 0;
    Offset count = 0;
    Offset size = 0; ///< of one sub-record

    // Where the next sub-record goes; for a group without any it equals `start`.
    Offset end() const { return start + count * size; }
};

// In the file the groups follow the data in the order of their entries, without gaps.
struct GroupedRecord {
    Extent data;
    std::vector<Group> groups;
};

// Accepts 0 up to `count` - 1, so nothing passes when the count is 0.
bool isIndex(Offset index, Offset count) {
    return index >= 0 && index < count;
}

std::string filled(std::string_view data, int size) {
    // A negative size is refused too, since no data is that short.
    refuseUnless(size <= pairLimit && std::ssize(data) <= size, Refusal::BadSize);
    return ByteWriter().raw(data).fillTo(size, filler).bytes();
}

/// The length of each record of a block of fixed records, with its index pair.
Offset fixedLength(const Block& block) {
    // Divides by the count, so callers must rule out an empty block first: `appendRecord` tests
    // the count and `readRecord` the index. With 120 bytes in 5 records the length is 24.
    requireSound(block.dataSize % block.count == 0 && block.dataSize / block.count >= wordSize);
    return block.dataSize / block.count;
}

/// The records that a block's offset table names. They must fill the block.
std::vector<Extent> readTable(const BlockFile& file, const Block& block) {
    const std::string table = file.read(block.dataStart, Offset{block.count} * entrySize);
    std::vector<Extent> records;
    Offset next = block.dataStart + std::ssize(table);
    for (ByteReader in(table); !in.atEnd(); next = records.back().end()) {
        // The braces fix the order of the two reads, offset before size. The stored offset counts
        // from the start of the block, not from the start of its data.
        records.push_back({block.start + in.i32(), in.i32()});
        // Each record must begin where the one before it ended, which rules out gaps, overlaps and
        // any other order.
        requireSound(records.back().start == next && records.back().size >= wordSize);
    }
    requireSound(next == block.dataEnd());
    return records;
}

/// The offset table of `records`, which lie one behind the other and directly behind it.
std::string tableOf(const Block& block, const std::vector<Extent>& records) {
    ByteWriter table;
    // Only the sizes are used and each `start` is ignored, so callers may pass records whose
    // positions are out of date. With the data 16 bytes behind the block's start and two entries
    // of 8 bytes, the first record lies at 32; if it has 20 bytes, the second lies at 52.
    Offset offset = block.dataStart - block.start + std::ssize(records) * entrySize;
    for (const Extent& record : records) {
        table.i32(static_cast<std::int32_t>(offset)).i32(static_cast<std::int32_t>(record.size));
        offset += record.size;
    }
    return table.bytes();
}

GroupedRecord readGroups(const BlockFile& file, Extent extent) {
    const std::string head = file.read(extent.start + wordSize, groupedHeadSize - wordSize);
    ByteReader in(head);
    const Offset size = readPair(in);
    const Extent entries{extent.start + groupedHeadSize, Offset{readPair(in)} * entrySize};
    const std::string table = file.read(entries.start, entries.size);

    // Behind the entries come the record's own data and then the sub-records, group by group. No
    // positions are stored, so each start is added up from the sizes before it.
    GroupedRecord record{{entries.end(), size}, {}};
    Offset next = record.data.end();
    for (ByteReader entry(table); !entry.atEnd(); next = record.groups.back().end()) {
        // Taken before the pairs are read, while the reader still stands at the entry;
        // `appendSubRecord` later writes to this place.
        const Offset place = entries.start + static_cast<Offset>(entry.offset());
        record.groups.push_back({place, next, readPair(entry), readPair(entry)});
        // A count of -2 and a size of -8 would multiply to a plausible 16 bytes, so the signs are
        // checked one by one.
        requireSound(record.groups.back().count >= 0 && record.groups.back().size >= 0);
    }
    requireSound(size >= 0 && next == extent.end());
    return record;
}

/// The offset table of a block of grouped records that has a record `index`.
std::vector<Extent> groupedTable(const BlockFile& file, const Block& block, int index) {
    refuseUnless(block.type == BlockType::GroupedRecords, Refusal::WrongType);
    refuseUnless(isIndex(index, block.count), Refusal::NoRecord);
    // Hands back the whole table, not one record, because a new sub-record moves every record
    // behind it.
    return readTable(file, block);
}

Group groupOf(const BlockFile& file, Extent record, int group) {
    const std::vector<Group> groups = readGroups(file, record).groups;
    refuseUnless(isIndex(group, std::ssize(groups)), Refusal::NoGroup);
    return groups[group];
}

Extent dataOf(const BlockFile& file, const Block& block, int index) {
    const auto withoutIndex = [](Extent record) { return Extent{record.start + wordSize, record.size - wordSize}; };
    // Relies on `readRecord` having checked type and index: the default branch takes whatever type
    // remains as grouped, and the tables are indexed without a further test.
    switch (block.type) {
    case BlockType::Directory:
        requireSound(Offset{block.count} * entrySize <= block.dataSize);
        return {block.dataStart + Offset{index} * entrySize, entrySize};
    case BlockType::FixedRecords:
        // With a length of 24, record 2 starts 48 bytes behind the start of the data, and its own
        // data one pair later.
        return withoutIndex({block.dataStart + index * fixedLength(block), fixedLength(block)});
    case BlockType::VariableRecords:
        return withoutIndex(readTable(file, block)[index]);
    default:
        return readGroups(file, readTable(file, block)[index]).data;
    }
}

} // namespace

void appendRecord(BlockFile& file, int id, BlockType type, std::string_view data, int size, int groupCount) {
    const Block block = file.findBlock(id);
    refuseUnless(block.type == BlockType::Empty || block.type == type, Refusal::WrongType);
    // The limit itself is a valid number of groups, hence the + 1.
    refuseUnless(size >= 0 && isIndex(groupCount, pairLimit + 1), Refusal::BadSize);
    if (type == BlockType::FixedRecords && block.count > 0)
        refuseUnless(fixedLength(block) - wordSize == size, Refusal::OtherSize);

    ByteWriter record;
    // The old count becomes the index of the new record, so indices run from 0.
    writePair(record, block.count);
    if (type == BlockType::GroupedRecords)
        writePair(writePair(record, size), groupCount).fillTo(groupedHeadSize + groupCount * entrySize);
    record.raw(filled(data, size));
    refuseUnless(block.count < pairLimit, Refusal::NoRoom);

    // `block` keeps the old layout, from which the places of the insertions are taken.
    Block grown = block;
    grown.type = type;
    ++grown.count;
    const Insertion newRecord{block.dataEnd(), record.bytes()};
    if (type == BlockType::FixedRecords)
        return file.grow(grown, {&newRecord, 1});

    std::vector<Extent> records = readTable(file, block);
    // The start can stay 0, as `tableOf` needs only the size.
    records.push_back({.size = std::ssize(newRecord.bytes)});
    // The table needs one more entry, which pushes every old record back by `entrySize`. The
    // filler only makes room: the write that follows replaces the whole table, and must therefore
    // come after the growth.
    file.grow(grown, std::array{Insertion{block.dataStart, std::string(entrySize, filler)}, newRecord});
    file.write(block.dataStart, tableOf(block, records));
}

void appendSubRecord(BlockFile& file, int id, int index, int groupIndex, std::string_view data, int size) {
    const Block block = file.findBlock(id);
    std::vector<Extent> records = groupedTable(file, block, index);
    const Group group = groupOf(file, records[index], groupIndex);
    // Later groups of the record move back, yet their entries stay right, because these hold
    // counts and sizes but no offsets.
    const Insertion subRecord{group.end(), filled(data, size)};
    // The first sub-record sets the size for its group; later ones must match it.
    refuseUnless(group.count == 0 || group.size == size, Refusal::OtherSize);
    refuseUnless(group.count < pairLimit, Refusal::NoRoom);

    file.grow(block, {&subRecord, 1});
    // Every record behind this one now starts `size` bytes later, so the whole table is written
    // anew.
    records[index].size += size;
    file.write(block.dataStart, tableOf(block, records));
    ByteWriter entry;
    // The entry lies ahead of the insertion, so the place found before the growth still holds.
    file.write(group.entry, writePair(writePair(entry, group.count + 1), size).bytes());
}

std::string readRecord(BlockFile& file, int id, int index) {
    const Block block = file.findBlock(id);
    // Depends on the order of the enumerators: the types that `dataOf` can handle must stay next
    // to each other.
    refuseUnless(block.type >= BlockType::Directory && block.type <= BlockType::GroupedRecords, Refusal::WrongType);
    refuseUnless(isIndex(index, block.count), Refusal::NoRecord);
    const Extent data = dataOf(file, block, index);
    return file.read(data.start, data.size);
}

std::string readSubRecord(BlockFile& file, int id, int index, int groupIndex, int subRecord) {
    const std::vector<Extent> records = groupedTable(file, file.findBlock(id), index);
    const Group group = groupOf(file, records[index], groupIndex);
    refuseUnless(isIndex(subRecord, group.count), Refusal::NoSubRecord);
    // Sub-records carry no index pair. With a start of 200 and a size of 12, sub-record 2 is read
    // from 224.
    return file.read(group.start + subRecord * group.size, group.size);
}

} // namespace vx::blocks
