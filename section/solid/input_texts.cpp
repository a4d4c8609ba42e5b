// Reads the shared captions of the solid input.
#include "section/solid/input_texts.h"

#include "section/solid/messages.h"

namespace vx {

SolidInputTexts solidInputTexts() {
    const CurrentMask mask = loadMask(solidMaskFile, 1);
    // A line shorter than the wanted length is returned as it is. The unit names need at least one
    // character, because `unitSymbol` cuts off the first and would throw on an empty one.
    const auto text = [&](int line, std::size_t length) { return mask.msktxt(line).substr(0, length); };
    return {.rowButtons = {.deleteLabel = text(1, 6),
                           .insertLabel = text(2, 7),
                           .cannotDelete = static_cast<int>(SolidMessage::NothingToDelete),
                           .cannotInsert = static_cast<int>(SolidMessage::NothingToInsertBefore),
                           .full = static_cast<int>(SolidMessage::TableFull)},
            .redrawLabel = text(3, 10),
            .unitNames = {text(4, 3), text(5, 3), text(6, 3)}};
}

} // namespace vx
