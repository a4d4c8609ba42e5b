// Drawings of rolled profiles, and the dimensioned sketch that the input windows and the library editor show.
#pragma once

#include "framework/fields/console.h"
#include "framework/plot/plotter.h"
#include "section/profiles/contour.h"

#include <string>
#include <vector>

namespace vx {

/// Draws the true contour of a profile, placed in section coordinates, into the open picture.
void Pr_x_typ_draw(Plotter& plotter, const ProfileDims& dims, const Placement& placement);

/// The placement that puts the lower left corner of the unturned profile at the picture's origin.
Placement sketchPlacement(const ProfileDims& dims);

/// One dimension of a sketch.
struct SketchLabel {
    std::string_view text;
    double length = 0;       ///< in the picture's world
    PlotPoint start{};       ///< in the picture's world
    PlotPoint shift{};       ///< of the start, in plot units
    double direction = 0;    ///< degrees, counter-clockwise
    bool textBehind = false; ///< behind the start: for a root radius, whose centre lies in the free corner
};

/// The dimensions of a profile that is drawn at `sketchPlacement`: its lengths, and its radii.
std::vector<SketchLabel> lengthLabels(const ProfileDims& dims);
std::vector<SketchLabel> radiusLabels(const ProfileDims& dims);

/// Draws a dimension line with its text: above a horizontal one, else to its left.
void Masli1(Plotter& plotter, const SketchLabel& label);

/// The angle of the principal axes in degrees; 45 when both second moments are equal.
double principalAxisAngle(const ProfileValues& values);

/// Writes the profile's name and, below it, those of V10 to V21 that are not 0. The formats are the lines of the
/// current mask: 1 the name, 2 the principal axes' angle, 3 to 11 lengths in mm, 12 and 13 slopes, 14 a channel's b1.
void showProfileValues(Console& console, const ChosenProfile& profile);

/// Opens a screen picture to the right of these values and draws the profile with its lengths.
void drawProfileSketch(Plotter& plotter, const ProfileDims& dims);

/// Shows mask 9 of `maskFile` with the profile's values, and its sketch with axes and radii.
void Pr_help_showProfile(Console& console, const ChosenProfile& profile, std::string_view maskFile);

} // namespace vx
