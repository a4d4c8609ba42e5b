// The records inside the blocks of a block file. `data` fills the start of a record of `size` bytes.
#pragma once

#include "blockfile/block_file.h"

namespace vx::blocks {

/// Appends to the block `id`, which must be empty or have that `type`. Only grouped records have `groupCount` groups.
void appendRecord(BlockFile& file, int id, BlockType type, std::string_view data, int size, int groupCount = 0);
void appendSubRecord(BlockFile& file, int id, int index, int group, std::string_view data, int size);

/// A record's own data, with its filler.
std::string readRecord(BlockFile& file, int id, int index);
std::string readSubRecord(BlockFile& file, int id, int index, int group, int subRecord);

} // namespace vx::blocks
