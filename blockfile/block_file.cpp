// The frame of a block file: creating it, finding a block, and making room in one.
#include "blockfile/block_file.h"

#include <algorithm>

namespace vx::blocks {
namespace {

// The words of the file header that are the library's.
constexpr std::size_t blockCountWord = 4;
// Whatever the caller passes in this word, `format` replaces it with the real end.
constexpr std::size_t endWord = 5;
constexpr std::size_t blockHeaderSizeWord = 6;

/// The fields of a block header; the rest of it is filler.
constexpr int blockFieldsSize = 24;
/// Filler behind the directory's entries.
constexpr int directorySpare = 64;
/// The tail of the file moves in pieces, so that a large file needs no large buffer.
constexpr Offset pieceSize = 32768;
/// Offsets are stored in 32 bits.
constexpr Offset largestFile = INT32_MAX;

// The length is given because a view made from the bare literal would stop at the first null byte
// and be empty.
constexpr std::string_view terminator{"\0\0\0\0", wordSize};

// Shared by `format` and the constructor, so that a layout accepted on creation is accepted on
// opening. There is at least one block, the directory itself.
bool isLayout(Offset blockCount, Offset blockHeaderSize) {
    return blockCount >= 1 && blockCount <= pairLimit && blockHeaderSize >= blockFieldsSize;
}

// Narrows without a check: `format` and `reserve` keep offsets within `largestFile`.
std::int32_t stored(Offset offset) {
    return static_cast<std::int32_t>(offset);
}

} // namespace

ByteWriter& writePair(ByteWriter& out, Offset value) {
    return out.i16(static_cast<std::int16_t>(value)).i16(static_cast<std::int16_t>(value));
}

// Uses the first copy and skips the second, so the reader advances by one whole word.
int readPair(ByteReader& in) {
    const int value = in.i16();
    in.skip(sizeof(std::int16_t));
    return value;
}

void refuseUnless(bool granted, Refusal refusal) {
    if (!granted)
        throw refusal;
}

void requireSound(bool consistent) {
    if (!consistent)
        throw DataError("Die Blockdatei ist beschädigt.");
}

void BlockFile::format(os::File& file, std::span<const std::int32_t> words) {
    // Must come first, as words 4 and 6 are indexed next. It admits 7 to 16 words.
    refuseUnless(words.size() > blockHeaderSizeWord && words.size_bytes() <= fileHeaderSize, Refusal::BadSize);
    const int count = words[blockCountWord];
    const Offset headerSize = words[blockHeaderSizeWord];
    refuseUnless(isLayout(count, headerSize), Refusal::BadSize);
    const Offset directorySize = Offset{count} * entrySize + directorySpare;
    // With 3 blocks and block headers of 24 bytes, the directory has 3 * 8 + 64 = 88 bytes and the
    // file ends at 64 + 88 + 3 * 28 = 236.
    const Offset end = fileHeaderSize + directorySize + count * (headerSize + wordSize);
    refuseUnless(end <= largestFile, Refusal::BadSize);

    // This constructor reads nothing and leaves `directory_` empty, so only the writing methods
    // are of use on it.
    BlockFile blocks(file, headerSize);
    ByteWriter header;
    for (const std::int32_t word : words)
        header.i32(word);
    blocks.write(0, header.fillTo(fileHeaderSize, filler).bytes());

    Block block{.start = fileHeaderSize, .dataSize = directorySize, .count = count, .type = BlockType::Directory};
    // The next block is computed from the old one before the assignment; the members not named
    // fall back to their defaults, which describe a free block: id 0, no data, type `Empty`.
    for (; block.index < count; block = {.index = block.index + 1, .start = block.end()}) {
        block.dataStart = block.start + headerSize;
        // Filler first, `store` second: the other way round, the filler would wipe out the header.
        // Block 0 comes first for the same reason, since each `store` also writes an entry into
        // its data.
        blocks.write(block.start, std::string(block.dataEnd() - block.start, filler).append(terminator));
        blocks.store(block);
    }
    blocks.storeEnd(end);
}

BlockFile::BlockFile(os::File& file) : file_(file) {
    const std::string header = file_.readAt(0, fileHeaderSize);
    ByteReader in(header);
    in.seek(blockCountWord * wordSize);
    const Offset count = in.i32();
    end_ = in.i32();
    blockHeaderSize_ = in.i32();
    // The file may be longer than its used space, because a failed `reserve` can leave bytes
    // behind the end.
    requireSound(isLayout(count, blockHeaderSize_) && end_ <= static_cast<Offset>(file_.size()));

    const std::string entries = read(fileHeaderSize + blockHeaderSize_, count * entrySize);
    // Braces evaluate from left to right, so the start is read before the id.
    for (ByteReader entry(entries); !entry.atEnd();)
        directory_.push_back({entry.i32(), readPair(entry)});
}

Block BlockFile::findBlock(int id) {
    refuseUnless(id >= INT16_MIN && id <= pairLimit, Refusal::NoBlock);
    for (int index = 0; index < std::ssize(directory_); ++index) {
        if (directory_[index].id == id)
            return blockAt(index);
        // Id 0 marks a free block, except at index 0, where it is the directory's own. Free blocks
        // are taken from the front, so the search can stop at the first one.
        if (directory_[index].id == 0 && index > 0) {
            Block block = blockAt(index);
            // The claim goes into memory and to the file at once, and remains even if the caller's
            // operation is refused later. The type stays `Empty`.
            block.id = directory_[index].id = id;
            store(block);
            return block;
        }
    }
    throw Refusal::NoBlock;
}

bool BlockFile::terminatorsAreIntact() const {
    // A header that contradicts the directory makes `blockAt` throw; false means only that a
    // terminator is wrong.
    for (int index = 0; index < std::ssize(directory_); ++index)
        if (read(blockAt(index).dataEnd(), wordSize) != terminator)
            return false;
    return true;
}

std::string BlockFile::read(Offset position, Offset size) const {
    // Damaged offsets end here as `DataError`. `write` has no such bound, because `reserve` and
    // `format` write beyond `end_`.
    requireSound(position >= 0 && size >= 0 && position + size <= end_);
    return file_.readAt(position, size);
}

void BlockFile::write(Offset position, std::string_view bytes) {
    file_.writeAt(position, bytes);
}

void BlockFile::grow(Block block, std::span<const Insertion> insertions) {
    Offset growth = 0;
    for (const Insertion& insertion : insertions)
        growth += std::ssize(insertion.bytes);
    // Read before anything moves: a damaged later block then throws while the file is still
    // unchanged, and its old offsets are still valid.
    std::vector<Block> later;
    for (int index = block.index + 1; index < std::ssize(directory_); ++index)
        later.push_back(blockAt(index));
    reserve(growth);

    // From the back, so that every byte moves once.
    Offset last = end_;
    // Take 8 bytes for 100, 4 bytes for 200 and an end at 300. Bytes 200 to 300 move by 12 and the
    // 4 bytes go to 208; then 100 to 200 move by 8 and the 8 bytes go to 100. Insertions at one
    // place keep their given order.
    Offset distance = growth;
    for (auto insertion = insertions.rbegin(); insertion != insertions.rend(); ++insertion) {
        shiftBlocks(insertion->position, last, distance);
        last = insertion->position;
        distance -= std::ssize(insertion->bytes);
        write(last + distance, insertion->bytes);
    }

    // The count and type in `block` are stored as passed, so the caller sets them beforehand;
    // `blockAt` rejects data with a count of 0.
    block.dataSize += growth;
    store(block);
    // The bytes have moved, but the headers and entries in the file still hold old offsets.
    // `directory_` keeps its old starts in memory, so looking up a later block afterwards needs a
    // new `BlockFile`.
    for (Block& moved : later) {
        moved.start += growth;
        moved.dataStart += growth;
        store(moved);
    }
    storeEnd(end_ + growth);
}

Block BlockFile::blockAt(int index) const {
    const auto [start, id] = directory_[index];
    const std::string header = read(start, blockFieldsSize);
    ByteReader in(header);
    in.skip(wordSize); // the id once more
    Block block{.index = index, .id = id, .start = start, .dataStart = start + blockHeaderSize_, .dataSize = in.i32()};
    const Offset storedStart = in.i32();
    const Offset storedEnd = in.i32();
    block.count = readPair(in);
    block.type = BlockType{readPair(in)};

    const Offset next = index + 1 < std::ssize(directory_) ? directory_[index + 1].start : end_;
    // Blocks lie without gaps: each ends where the next starts, and the last one at `end_`.
    requireSound(storedStart == start && storedEnd == block.end() && storedEnd == next && next <= end_);
    requireSound(block.dataSize >= 0 && block.count >= 0 && (block.count == 0) == (block.dataSize == 0));
    requireSound(block.type != BlockType::Empty || block.count == 0);
    return block;
}

/// Writes the block's header and its entry in the directory.
void BlockFile::store(const Block& block) {
    ByteWriter header;
    writePair(header, block.id).i32(stored(block.dataSize)).i32(stored(block.start)).i32(stored(block.end()));
    writePair(header, block.count);
    write(block.start, writePair(header, static_cast<int>(block.type)).bytes());

    ByteWriter entry;
    writePair(entry.i32(stored(block.start)), block.id);
    // The entries are the data of block 0, which starts right behind the file header and one block
    // header.
    write(fileHeaderSize + blockHeaderSize_ + Offset{block.index} * entrySize, entry.bytes());
}

void BlockFile::storeEnd(Offset end) {
    write(endWord * wordSize, ByteWriter().i32(stored(end)).bytes());
    end_ = end;
}

/// Claims the disk space first: a move that stopped halfway would ruin the file.
void BlockFile::reserve(Offset size) {
    refuseUnless(end_ + size <= largestFile, Refusal::NoRoom);
    try {
        // The filler lies beyond the stored end, so a failure here leaves the used space
        // untouched.
        write(end_, std::string(size, filler));
    } catch (const os::FileError&) {
        throw Refusal::NoRoom;
    }
}

/// Moves the bytes from `first` up to `last` further back in the file.
void BlockFile::shiftBlocks(Offset first, Offset last, Offset distance) {
    // The last piece goes first, since source and target overlap when `distance` is shorter than
    // the range. For 70000 bytes the pieces are 32768, 32768 and 4464.
    while (last > first) {
        const Offset size = std::min(last - first, pieceSize);
        last -= size;
        write(last + distance, read(last, size));
    }
}

} // namespace vx::blocks
