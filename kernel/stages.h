// The stages of the computation, in the order in which `sectionValues` runs them. Each needs the values before it.
#pragma once

#include "kernel/model.h"
#include "kernel/plate_network.h"
#include "kernel/section.h"

namespace vx::kernel {

/// Below this share of the value it is compared with, a difference of second moments is rounding noise.
constexpr double relativeNoise = 1e-12;

/// Area, shear areas, centroid, second moments, principal axes, radii of gyration, extreme fibres and moduli.
void grossValues(const SectionInput& input, const Model& parts, const Model& holes, thinSectionValues& values);

/// The four equal-area axes and the static moments of the halves about them.
void equalAreaAxes(const Model& parts, const Model& holes, thinSectionValues& values);

/// What the plates form. The numbers are added to the result type.
enum class Shape { I = 20, BaseWithLegs = 22, Other = 24 };

/// Classifies the plates, and measures the flanges and the web of an I shape.
Shape recogniseShape(const Plates& plates, thinSectionValues& values);

/// Rebuilds plates that merely touch into a network of plates that meet at their ends.
void joinPlates(Plates& plates);

/// The centre-line values, the shear centre and the sectorial coordinates of a `network` that is a tree.
/// Moves the result plates to the centroid of the centre-line model.
void shearCentreAndWarping(const PlateNetwork& network, SectionResult& result);

/// The static moments at the plate ends, accumulated from the free ends of a `network` that is a tree.
void staticMomentFlow(const PlateNetwork& network, SectionResult& result);

} // namespace vx::kernel
