// Follows the records of a drawing with a pen and turns them into lines and labels; every renderer builds on it.
#pragma once

#include "framework/plot/metafile.h"
#include "framework/plot/plot_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vx {

/// What a line or a label is drawn with.
struct PlotStyle {
    int pen = 1;
    int lineType = 1;
    int colour = 0;
    bool operator==(const PlotStyle&) const = default;
};

/// A straight line in plot units; a dot when both ends coincide.
struct PlotLine {
    PlotPoint from;
    PlotPoint to;
    PlotStyle style;
};

/// A text in plot units.
struct PlotLabel {
    std::string text; ///< DOS bytes
    PlotPoint origin; ///< left end of the baseline
    double width = 0; ///< of one character
    double height = 0;
    double angle = 0;
    bool scaled = true; ///< false: the size holds whatever the picture is reduced by
    PlotStyle style;
};

/// Plot units per unit of a character size, which counts in tenths of an inch.
constexpr double unitsPerCharacterSize = plotUnitsPerInch / 10;

/// Width of pen 1 to 6 in millimetres; any other pen is the thinnest.
double penMillimetres(int pen);
/// The 16-pixel pattern of line type 1 to 5, set bits drawn; any other type is solid.
std::uint16_t dashMask(int lineType);
/// The part of `line` that lies inside `box`, if any.
std::optional<PlotLine> clipLine(const PlotLine& line, const PlotBox& box);

class Tracer : public PlotSink {
public:
    void begin() override;
    void put(const PlotRecord& record) override;
    /// Draws a whole metafile as a new picture.
    void play(const Metafile& metafile);

protected:
    virtual void drawLine(const PlotLine& line) = 0;
    virtual void drawLabel(const PlotLabel& label) = 0;

private:
    void follow(const plot::Step& step);
    void follow(const plot::Arc& arc);

    PlotPoint position_;
    PlotPoint shift_;
    PlotStyle style_;
    plot::CharacterSize characters_;
    bool scaledTexts_ = true;
};

} // namespace vx
