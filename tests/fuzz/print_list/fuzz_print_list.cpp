// Any bytes as a print list: they are laid out on pages, and what is written is read and written again unchanged.
#include "companions/viewer/pages/pagination.h"
#include "framework/print/print_list.h"
#include "tests/support/fuzz.h"

void fuzz(std::string_view input) {
    using namespace vx::viewer;
    const auto picture = [](const std::string&, int rows) -> std::vector<PageItem> {
        const vx::Metafile line{{vx::plot::Step{vx::plot::Trace::Draw, false, {0, 180}}}};
        return {{ItemKind::Figure, {}, std::make_shared<Figure>(makeFigure(line, {}, rows))}};
    };
    const vx::PrintList list = vx::parsePrintList(input);
    // A text is written with blanks for the line ends and end-of-file marks in it, and may then read as a control
    // record; from then on nothing changes.
    const auto write = [](const vx::PrintList& read) { return vx::writePrintList(read); };
    settles(write(list), vx::parsePrintList, write);
    paginate(list, picture, 8);
}
