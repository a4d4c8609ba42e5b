// No damage to a block file makes an operation crash, and what an append accepts can be read back.
#include "blockfile/block_records.h"
#include "blockfile/dump.h"
#include "tests/support/fuzz.h"
#include "tests/support/sandbox.h"

#include <cstdlib>

using namespace vx::blocks;

// Writes the input as a block file and runs reads and appends on it, one after another, so that
// later ones also meet what earlier appends left.
void fuzz(std::string_view input) {
    static const vx::test::Sandbox sandbox;
    vx::os::File file("fuzz.blk", vx::os::File::Mode::Truncate);
    file.writeAt(0, input);
    // Opens the file anew each time, inside the try, since damage may already show on opening. A
    // refusal or a data error is a proper answer.
    const auto attempt = [&](const auto& operation) {
        try {
            BlockFile blocks(file);
            operation(blocks);
        } catch (Refusal) {
        } catch (const vx::DataError&) {
        }
    };

    dumpText(input.substr(0, 100));
    attempt([](BlockFile& blocks) { blocks.terminatorsAreIntact(); });
    for (int id = 0; id <= 5; ++id) {
        attempt([&](BlockFile& blocks) { readRecord(blocks, id, 1); });
        attempt([&](BlockFile& blocks) { readSubRecord(blocks, id, 0, 1, 0); });
        attempt([&](BlockFile& blocks) { appendSubRecord(blocks, id, 0, 1, "data", 4); });
        attempt([&](BlockFile& blocks) {
            // Records count from 0, so the old count is the index of the new record.
            const int index = blocks.findBlock(id).count;
            appendRecord(blocks, id, BlockType{2 + id % 3}, "data", 4, 2);
            // Opened again, so that the record is read back through a fresh object.
            BlockFile grown(file);
            if (readRecord(grown, id, index) != "data")
                std::abort();
        });
    }
}
