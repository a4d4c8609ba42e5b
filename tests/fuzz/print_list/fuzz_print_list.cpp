// Any bytes as a print list: they are laid out on pages.
#include "companions/viewer/pages/pagination.h"
#include "tests/support/fuzz.h"

void fuzz(std::string_view input) {
    using namespace vx::viewer;
    const auto picture = [](const std::string&, int rows) -> std::vector<PageItem> {
        const vx::Metafile line{{vx::plot::Step{vx::plot::Trace::Draw, false, {0, 180}}}};
        return {{ItemKind::Figure, {}, std::make_shared<Figure>(makeFigure(line, {}, rows))}};
    };
    paginate(vx::parsePrintList(input), picture, 8);
}
