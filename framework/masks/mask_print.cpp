// Printing the text lines of a mask.
#include "framework/masks/mask_print.h"

namespace vx {

void Txtsch_printLine(PrintStream& stream, const CurrentMask& mask, int number) {
    if (number == 0)
        stream.emptyLine();
    else
        stream.Wprint(mask.msktxt(number));
}

void Txtsch_printLines(PrintStream& stream, const CurrentMask& mask, int first, int last) {
    for (int number = first; number <= last; ++number)
        Txtsch_printLine(stream, mask, number);
}

} // namespace vx
