// The C interface of libXsect32, which computes the values of solid sections from weighted polygons and circles.
// Every function returns 0 or one of the `xsect...` codes. The library keeps no state.
#pragma once

#include "base/export.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// The figures of a section. Weight 1 is concrete and -1 a hole in it; steel weighs its modulus over the concrete's,
/// and a bore in steel the negative of that.
typedef struct polygonSet {
    int32_t nPolygons;
    const int32_t* nPts;   ///< corners of each polygon, the closing edge implied; 1 for a circle
    const float* weight;   ///< of each polygon
    const float* diameter; ///< of each circle; 0 for a polygon
    const float* y;        ///< all corners and centres, polygon after polygon
    const float* z;
    float selector; ///< 1: the concrete less its holes; -1: the steel, unweighted; 0: everything with its weight
} polygonSet;

/// The values of the selected figures; moments and radii are about their centroid.
typedef struct xsectResult {
    float u;                          ///< perimeter of the concrete with its holes; without concrete, of the steel
    float a, ys, zs;                  ///< area and centroid
    float iy, iz, iyz, ip;            ///< integrals of z², y², y·z and y² + z²
    float it;                         ///< St-Venant torsion constant; 0 where the outline does not let it be found
    float extra1, extra2;             ///< static moments about the y and the z axis of the input
    float ry, rz, rp;                 ///< radii of gyration
    float wyA, wyB, wzB, wzA;         ///< the caller's: moduli at the smallest (A) and the largest (B) z or y
    float w1min, w1max, w2min, w2max; ///< the caller's: moduli about the principal axes
    float i1, i2, i3;                 ///< principal moments, i1 ≥ i2, and the moment about the member's axis
    float r1, r2, r3;                 ///< their radii of gyration
    double alpha;                     ///< degrees from y towards z to the axis of i1; -90 for a wide symmetric section
} xsectResult;

enum {
    xsectNoArea = 1,     ///< the selected figures have no area, or the holes outweigh them
    xsectBadFigure = 2,  ///< too few corners, or a value that is not finite
    xsectOutOfRange = 3, ///< a result does not fit single precision
    xsectNoMemory = 10
};

/// Perimeter, area, centroid, moments, principal axes and torsion constant.
VX_EXPORT int QuerWerte(const polygonSet* set, xsectResult* result);

/// Adds the radii of gyration about y, z and the principal axes.
VX_EXPORT int QuerWerteRadien(xsectResult* result);

/// Adds the values about the member's axis: `ip`, `rp`, `i3` and `r3`.
VX_EXPORT int QuerWerteTorsion(xsectResult* result);

/// The extent of the selected material along y·cos − z·sin (smallest, largest: out[2], out[3]) and along y·sin + z·cos
/// (out[4], out[5]) of `degrees`. out[0] and out[1] are the two lengths.
VX_EXPORT int QuerWerteMasse(double degrees, const polygonSet* set, float out[6]);

#ifdef __cplusplus
}
#endif
