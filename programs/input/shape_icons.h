// The row of buttons under the table of parts: one for each solid shape, with its pictogram and type code.
#pragma once

#include "framework/screen/screen.h"
#include "section/solid/solid_section.h"

#include <optional>

namespace vx {

class ShapeIcons {
public:
    /// Draws all icons raised.
    explicit ShapeIcons(Screen& screen);

    /// Makes the icon of `shape` the pressed one.
    void Qs_kn1_highlight(SolidShape shape);
    /// The shape whose icon covers `cell`.
    static std::optional<SolidShape> shapeAt(Cell cell);

private:
    void Qs_kn1_drawIcon(SolidShape shape, bool pressed);

    Screen& screen_;
    std::optional<SolidShape> pressed_;
};

} // namespace vx
