// The frame of a block file: its header, its directory and its blocks, which grow in place.
// See docs/formats/block_file.md.
#pragma once

#include "base/bytes.h"
#include "platform/os/files.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vx::blocks {

/// Wide enough for any sum or product of two stored numbers.
using Offset = std::int64_t;

constexpr int wordSize = 4;
constexpr int fileHeaderSize = 64;
/// An entry of the directory, of an offset table or of a record's groups.
constexpr int entrySize = 8;
/// The most that a pair holds: the limit of ids, counts and sizes.
constexpr int pairLimit = INT16_MAX;
constexpr char filler = '$';

/// Thrown for a call that a sound file cannot serve. A damaged file throws `DataError`, the disk `os::FileError`.
enum class Refusal { BadSize, NoBlock, WrongType, NoRoom, OtherSize, NoRecord, NoGroup, NoSubRecord, NoWord };

/// The numbers are stored.
enum class BlockType { Empty = 0, Directory = 1, FixedRecords = 2, VariableRecords = 3, GroupedRecords = 4 };

struct Block {
    int index = 0; ///< in the directory
    int id = 0;
    Offset start = 0;
    Offset dataStart = 0;
    Offset dataSize = 0;
    int count = 0;
    BlockType type = BlockType::Empty;

    Offset dataEnd() const { return dataStart + dataSize; }
    /// Behind the terminator.
    Offset end() const { return dataEnd() + wordSize; }
};

/// New bytes for a block's data, and the place in the file before which they go.
struct Insertion {
    Offset position = 0;
    std::string bytes;
};

/// A 16-bit number is stored twice in a row.
ByteWriter& writePair(ByteWriter& out, Offset value);
int readPair(ByteReader& in);

/// Throws `Refusal` unless `granted`.
void refuseUnless(bool granted, Refusal refusal);
/// Throws `DataError` unless the stored numbers are `consistent`.
void requireSound(bool consistent);

/// A view of an open file for one operation. It trusts no stored number.
class BlockFile {
public:
    /// Writes the header `words`, the directory and the empty blocks.
    static void format(os::File& file, std::span<const std::int32_t> words);

    explicit BlockFile(os::File& file);

    /// The block with this id; an unknown id is given the first free block.
    Block findBlock(int id);
    /// Whether every block ends in its terminator.
    bool terminatorsAreIntact() const;

    std::string read(Offset position, Offset size) const;
    void write(Offset position, std::string_view bytes);

    /// Makes the insertions, given in the order of their places, and stores the header of `block` with its new size.
    /// When the disk has no room, nothing has moved.
    void grow(Block block, std::span<const Insertion> insertions);

private:
    struct DirectoryEntry {
        Offset start = 0;
        int id = 0;
    };

    BlockFile(os::File& file, Offset blockHeaderSize) : file_(file), blockHeaderSize_(blockHeaderSize) {}

    Block blockAt(int index) const;
    void store(const Block& block);
    void storeEnd(Offset end);
    void reserve(Offset size);
    void shiftBlocks(Offset first, Offset last, Offset distance);

    os::File& file_;
    Offset blockHeaderSize_ = 0;
    Offset end_ = 0; ///< of the used space
    std::vector<DirectoryEntry> directory_;
};

} // namespace vx::blocks
