// The C interface of libVELMOR32, which computes the values of thin-walled steel sections.
//
// Lengths are metres. Angles are degrees from the y axis towards the z axis, except `Alpha`. File names are DOS paths
// in the Windows code page. The caller owns the records; the arrays inside them are the library's, and go back to it
// through the two ...Frei functions. The library keeps no state between calls.
#pragma once

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/// What went wrong; all zero means nothing did. The first three codes select a message of the catalogue.
typedef struct calcErrorRecord {
    int32_t code1; ///< the catalogue: 1004 for this library
    int32_t code2; ///< the stage
    int32_t code3; ///< the condition
    int32_t code4; ///< a detail, mostly the index of a part or a cut-out, counted from 0
} calcErrorRecord;

/// A hole through a plate, flange, web, leg or wall.
typedef struct partCutout {
    double position; ///< of its middle, along the member (round tube: degrees)
    double length;   ///< along the member
    int16_t code;    ///< the member of a profile: 1 and 3 flanges, 2 and 4 webs
} partCutout;

/// Place and values of one part, in the part's own axes. A plate has only `b` and `t`.
typedef struct thinPartValues {
    int16_t type; ///< 0 plate; with either sign: 1 I, 2 channel, 3 angle, 4 round tube, 5 rectangular tube, 6 T, 7 Z
    double y, z;  ///< the centroid
    double angle;
    double A, Ay, Az;             ///< area and shear areas
    double Iy, Iz, Iyz;           ///< integrals of z², y² and y·z
    double aux1, aux2, aux3;      ///< library values that are carried but not used
    double It, Iomega;            ///< torsion and warping constant
    double ySc, zSc;              ///< shear centre, from the centroid
    double ys, zs;                ///< from the centroid to the outline's reference edges
    double b, h;                  ///< width and height
    double s, t;                  ///< thickness of web and flange
    double r1, r2, r3;            ///< radius of root, toe and web tip
    double flangeSlope, webSlope; ///< per cent
} thinPartValues;

/// One plate or rolled profile with its holes.
typedef struct thinSectionPart {
    thinPartValues values;
    uint16_t nCutouts;
    partCutout* cutouts;
} thinSectionPart;

/// The bits of `thinSectionInput.flags`.
enum {
    thinFlagFillets = 1,       ///< fillets and rounded corners enter the centre-line plates
    thinFlagEqualAreaAxes = 2, ///< equal-area axes and the static moments of the halves
    thinFlagWarping = 4,       ///< shear centre, torsion and warping constant
    thinFlagStaticMoments = 8  ///< static moments at the plate ends
};

/// The description of a section.
typedef struct thinSectionInput {
    uint16_t nParts;
    uint16_t nStrips; ///< 1 to 5: a sloped flange or web is divided into so many plates
    uint16_t flags;
    thinSectionPart* parts;
} thinSectionInput;

/// One plate of the centre-line model. Plates without thickness only connect others.
/// The ends are measured from (`sycl`, `szcl`), which is the input's origin when `Acl` is 0.
typedef struct resultPlate {
    int16_t direction; ///< the end, 0 or 1, from which the static moments accumulate
    int16_t part;      ///< index of the part it belongs to
    double angle, width, thickness;
    double lever; ///< signed distance of its line from the model's centroid
    double y0, y1, z0, z1;
    double omega0, omega1;                       ///< sectorial coordinate about the shear centre
    double sy0, sy1, sz0, sz1, somega0, somega1; ///< integrals of z, y and omega over all that lies upstream
} resultPlate;

/// Static moments of the four half-sections about a pair of equal-area axes.
typedef struct halfMoments {
    double stmo, stmu; ///< the halves at smaller and at larger z (or second principal coordinate)
    double stml, stmr; ///< the halves at larger and at smaller y (or first principal coordinate)
} halfMoments;

/// The values of a section.
typedef struct thinSectionValues {
    /// One part: its type. Several: 20 (plates only) or 40 (with profiles), plus 0 for an I shape, 2 for a base with
    /// two legs, 4 for any other, plus 1 when there is a closed cell or a loose plate. Then the shear centre, the
    /// warping and the static moments are not computed, and `It` is that of the open section.
    int16_t Typ;
    double Alpha;          ///< first principal axis from the y axis, radians
    double sy, sz;         ///< centroid
    double ym, zm;         ///< shear centre, from the centroid (several parts: of the centre-line model)
    double h1, h2, hy, hz; ///< equal-area axes, from the centroid
    double Ax, Ay, Az;     ///< area and shear areas
    double partialArea;    ///< of the parts and the first `nParts` cut-outs
    double A1, A2;         ///< shear areas along the principal axes
    double Iy, Iz, Iyz, I1, I2;
    double It, Iom;                                              ///< torsion and warping constant
    double Acl, sycl, szcl, Iycl, Izcl, Iyzcl, iycl, izcl, ipcl; ///< the centre-line model, which has no holes
    double iy, iz, i1, i2, ip, iom;                              ///< radii of gyration
    double Wy, Wz, W1, W2;                                       ///< section moduli
    halfMoments principalHalves, yzHalves;
    double stmy, stmz;             ///< static moments, summed where plates cross the y and the z axis
    double izg_o, izg_u;           ///< radii of gyration of an I shape's upper and lower compression chord
    double bo, bu, to, tu, h, s;   ///< an I shape's flanges and clear web
    double Ymin, Ymax, Zmin, Zmax; ///< extreme fibres, from the centroid
    double min1, max1, min2, max2; ///< the same in the principal axes
} thinSectionValues;

/// The values of a section with its centre-line model.
typedef struct thinSectionResult {
    thinSectionValues values;
    uint16_t nPlates;
    resultPlate* plates;
} thinSectionResult;

#pragma GCC visibility push(default)

/// Reads a section from `stream`, or without one from the file, after skipping `*lineCount` data lines. Adds the
/// section's data lines to `*lineCount`. Returns 0, or -1 with `error` set, the stream closed and `input` partly
/// filled.
int DuenQuerSchnittEin(const char* fileName, thinSectionInput* input, calcErrorRecord* error, FILE* stream,
                       int* lineCount);

/// Releases the arrays of `input`, also after a failed read. Returns 0.
int DuenQuerSchnittEinFrei(thinSectionInput* input);

/// Computes a section. Returns 0, or -1 with `error` set and the values computed so far. Overwrites `result` without
/// releasing it.
int DuenQuerSchnitt(const thinSectionInput* input, thinSectionResult* result, calcErrorRecord* error);

/// Writes the values as a text list, or else the error report and clears `error`. Returns 0, or -1 if it cannot write.
int DuenQuerSchnittAus(const char* fileName, const thinSectionResult* result, calcErrorRecord* error);

/// Writes header, values and plates over the start of an existing results file. Returns 0, or -1 if it cannot write.
int DuenQuerSchnittAusBin(const char* fileName, const thinSectionResult* result, const calcErrorRecord* error);

/// Releases the plates of `result`. Returns 0.
int DuenQuerSchnittAusFrei(thinSectionResult* result);

/// Appends a line feed and the message for `error` to `text`, at most 160 characters in all, and returns `text`.
/// Without a `catalogueName` the catalogue is "velmor.ERR" in the current directory.
char* DuenQuerSchnittFehler(char* text, const char* catalogueName, const calcErrorRecord* error);

/// The intersection (`y`, `z`) of the lines P1P2 and P3P4; not finite when they are parallel.
void linielinie(double* y, double* z, double y1, double z1, double y2, double z2, double y3, double z3, double y4,
                double z4);

/// The foot (`y`, `z`) of the perpendicular from P onto the line P1P2.
void liniepunkt(double y1, double z1, double y2, double z2, double yp, double zp, double* y, double* z);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
