// Reads the description of a thin-walled section; docs/formats/thin_section.md has the lines. It checks no ranges.
#include "kernel/section.h"

namespace vx::kernel {
namespace {

// `nCutouts` ends the last line of either branch, so the holes follow directly. A plate has one
// line after the first; any other family has ten.
void readPart(DataLineReader& lines, Part& part) {
    std::uint16_t nCutouts = 0;
    lines.read(part.type, part.y, part.z, part.angle);
    // `family()` drops the sign, so type -1 takes the same branch as type 1.
    if (part.family() == ProfileFamily::Plate) {
        lines.read(part.b, part.t, nCutouts);
    } else {
        lines.read(part.A, part.Ay, part.Az);
        lines.read(part.Iy, part.Iz, part.Iyz);
        lines.read(part.aux1, part.aux2, part.aux3);
        lines.read(part.It, part.Iomega);
        lines.read(part.ySc, part.zSc);
        lines.read(part.ys, part.zs);
        lines.read(part.b, part.h);
        lines.read(part.s, part.t);
        lines.read(part.r1, part.r2, part.r3);
        lines.read(part.flangeSlope, part.webSlope, nCutouts);
    }
    part.cutouts.resize(nCutouts);
    for (partCutout& cutout : part.cutouts)
        lines.read(cutout.position, cutout.length, cutout.code);
}

} // namespace

void readSection(DataLineReader& lines, SectionInput& input) {
    // Clears parts of an earlier read, so a failure leaves only values of this one.
    input = {};
    std::uint16_t nParts = 0;
    lines.read(nParts, input.nStrips, input.flags);
    // Sized beforehand: after a failure in the second of three parts, `parts` still has three
    // entries.
    input.parts.resize(nParts);
    for (Part& part : input.parts)
        readPart(lines, part);
}

} // namespace vx::kernel
