// The roles of the mask colour table. Line 19 of `bconf` gives each role one of the 16 standard colours.
#pragma once

#include <array>

namespace vx {

/// An index into the colour table. The numbers are stored in mask files.
enum class Colour {
    Text = 1,
    Background = 2,
    Marker = 3, ///< points to pick in a drawing
    FieldText = 4,
    FieldBackground = 5,
    FieldEntered = 6, ///< text of a field that was just entered, and background of the one being edited
    ButtonText = 7,   ///< also the text of sunken boxes
    ButtonFace = 8,
    BevelDark = 9,
    BevelLight = 10,
    Outline = 11,
    PressedText = 12,
    PressedFace = 13,
    Heading = 14,
    Drawing = 15, ///< what a picture starts with
    Emphasis = 16,
    PanelText = 17, ///< help boxes, title bars and raised panels
    PanelFace = 18,
    HotLetter = 19,
};

constexpr int colourCount = 19;

/// The standard colour number (0 to 15) of each role, in the order of `Colour`.
using ColourTable = std::array<int, colourCount>;

/// The table that ships in `bconf`: black on grey, white fields, navy accents, dark red hot letters. Printed drawings
/// use `Text`, `FieldEntered`, `BevelDark` and `PanelFace` too, so none of these may be white.
constexpr ColourTable standardColours{0, 7, 12, 0, 15, 1, 0, 7, 8, 15, 0, 1, 15, 1, 0, 1, 1, 7, 4};

/// Text colour on background colour.
struct Ink {
    Colour text = Colour::Text;
    Colour background = Colour::Background;
};

constexpr Ink maskInk{Colour::Text, Colour::Background};
constexpr Ink emphasisInk{Colour::Emphasis, Colour::Background};
constexpr Ink panelInk{Colour::PanelText, Colour::PanelFace};
constexpr Ink fieldInk{Colour::FieldText, Colour::FieldBackground};
constexpr Ink enteredInk{Colour::FieldEntered, Colour::FieldBackground};
constexpr Ink editInk{Colour::FieldBackground, Colour::FieldEntered};

} // namespace vx
