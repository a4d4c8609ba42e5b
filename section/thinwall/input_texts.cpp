// Reads the shared captions of the thin-walled input.
#include "section/thinwall/input_texts.h"

#include "section/thinwall/messages.h"

namespace vx {

ThinInputTexts thinInputTexts() {
    const CurrentMask mask = loadMask(thinInputMasks, 1);
    const auto text = [&](int line, std::size_t length) { return mask.msktxt(line).substr(0, length); };
    return {.rowButtons = {.deleteLabel = text(1, 6),
                           .insertLabel = text(2, 7),
                           .cannotDelete = static_cast<int>(ThinMessage::NothingToDelete),
                           .cannotInsert = static_cast<int>(ThinMessage::NothingToInsertBefore),
                           .full = static_cast<int>(ThinMessage::TableFull)},
            .inputLabel = text(3, 18),
            .holesLabel = text(4, 6),
            .redrawLabel = text(5, 10),
            .sketchLabel = text(9, 14)};
}

} // namespace vx
