// The frame of every picture of results: two diagrams side by side, each with its axes and its scale bar, written as a
// metafile and placed in the list below a heading.
#pragma once

#include "framework/maskfile/current_mask.h"
#include "programs/results/pictures/diagram.h"
#include "programs/results/pictures/pictures.h"

#include <array>
#include <optional>

namespace vx {

/// The room of one kind of picture.
struct PictureSize {
    int freeRows; ///< of the 25 rows of the plot page, left free at the bottom
    int listRows; ///< planned in the list
    int keptRows; ///< kept on one page, with the heading
};

/// Where the diagrams are planned, in section coordinates. Where they, their dimensions and their scale bars would
/// overlap there, the frame moves the right copy and the bars out of each other's way.
struct PictureLayout {
    Box window;
    double leftCentre = 0; ///< y of each copy's centroid
    double rightCentre = 0;
    double descent = 0;             ///< the share of the free height below the window by which the drawing is lowered
    std::array<Point, 2> barStarts; ///< where the scale bar of each copy starts
};

/// The usual layout: a window twice as wide as `box`, the room of one copy, and the bars near its lower edge, raised by
/// `barLevel` of its height.
PictureLayout twoCopies(Box box, double barLevel);

/// A solid section that is drawn, with its dimensions, over each diagram.
struct SectionOverlay {
    const SolidSection& section;
    LengthUnit unit;
    Point centroid;

    /// The box around the parts, measured from the centroid.
    Box extent() const;
};

/// Whether a heading is printed as a line of text, or as a control record that the viewer sets off.
enum class HeadingKind { Line, Record };

struct resultPicture {
    std::string heading; ///< DOS text
    HeadingKind headingKind = HeadingKind::Line;
    PictureSize size;
    PictureLayout layout;
    std::vector<Diagram> diagrams; ///< the left one, and the right one if there is one
    std::optional<SectionOverlay> overlay;
};

/// Prints the heading, writes the picture as the next output file and places it. Throws `os::FileError`.
void printPicture(const PictureOutput& output, const resultPicture& picture);

/// Shows two text lines of `mask` as what the program is doing.
void showProgress(const PictureOutput& output, const CurrentMask& mask, int actionLine, int detailLine);

/// Draws a bar between two points of the picture's world, with a tick at each end and `value` along it.
void Sxva_scaleBar(Plotter& plotter, PlotPoint from, PlotPoint to, double value);

} // namespace vx
