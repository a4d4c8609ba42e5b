// Outline nodes and centre-line plates of the seven profile families, in the profile's own axes.
#pragma once

#include "kernel/model.h"
#include "kernel/section.h"

namespace vx::kernel {

/// How finely the plates follow a profile. The nodes do not depend on it.
struct Fineness {
    int nStrips = 1;      ///< plates per sloped flange or web
    bool fillets = false; ///< whether the plates take the radii into account
};

/// The nodes and plates of a profile part. Radii or slopes that do not fit give plates of negative size.
Model profileOutline(const Part& profile, Fineness fineness);

/// The distance from a channel's flange tip at which the flange has its nominal thickness.
double channelNominalDistance(const Part& channel);

} // namespace vx::kernel
