// Checks the plates and profiles of the input and places them in the section.
#include "kernel/parts.h"

#include "kernel/faults.h"
#include "kernel/profile_outlines.h"

#include <algorithm>

namespace vx::kernel {
namespace {

// Every plate is compared with every other. The largest section that the masks accept has 720.
constexpr std::size_t maxPlates = 4096;

Model platePart(const Part& plate, std::size_t index) {
    require(plate.b > 0 && plate.t > 0, Fault::PlateDimension, index);
    require(plate.b > plate.t, Fault::PlateTooThick, index);
    return rectangle(plate.b, plate.t);
}

Model profilePart(const Part& p, std::size_t index, Fineness fineness) {
    require(p.b > 0 && p.h > 0 && p.s > 0 && p.t > 0 && p.ys > 0 && p.zs > 0, Fault::ProfileDimension, index);
    require(p.b > p.ys && p.h > p.zs, Fault::ProfileCentroid, index);
    require(p.A > 0, Fault::ProfileArea, index);
    require(p.Ay > 0 && p.Az > 0, Fault::ProfileShearArea, index);
    require(p.Iy > 0 && p.Iz > 0, Fault::ProfileSecondMoment, index);
    require(p.b / 2 > p.s && p.h / 2 > p.t, Fault::ProfileTooThick, index);
    Model piece = profileOutline(p, fineness);
    for (const CentrePlate& plate : piece.plates)
        require(sameLength(plate.width, 0) || (plate.width > 0 && plate.thickness > 0), Fault::ProfileShape, index);
    piece.elements = {{.A = p.A, .Ay = p.Ay, .Az = p.Az, .Iy = p.Iy, .Iz = p.Iz, .Iyz = p.Iyz}};
    return piece;
}

/// Lengthens `plate` by `other` if that continues it in a straight line with the same thickness.
bool absorb(CentrePlate& plate, const CentrePlate& other) {
    if (!sameLength(plate.thickness, other.thickness) || !areParallel(plate, other))
        return false;
    for (const int end : {0, 1}) {
        for (const int otherEnd : {0, 1}) {
            const Point joint = plate.ends[end];
            const Point farEnd = other.ends[1 - otherEnd];
            if (coincide(joint, other.ends[otherEnd]) && dot(farEnd - joint, plate.ends[1 - end] - joint) < 0) {
                plate.ends[end] = farEnd;
                plate.width += other.width;
                return true;
            }
        }
    }
    return false;
}

void mergePlates(Plates& plates) {
    std::erase_if(plates, [](const CentrePlate& plate) { return sameLength(plate.width, 0); });
    for (std::size_t kept = 0; kept < plates.size(); ++kept) {
        for (std::size_t other = kept + 1; other < plates.size(); ++other) {
            if (absorb(plates[kept], plates[other])) {
                plates.erase(plates.begin() + std::ptrdiff_t(other));
                other = kept; // the longer plate may now reach one that was passed over
            }
        }
    }
}

} // namespace

Model partsModel(const SectionInput& input) {
    const Fineness fineness{input.nStrips, (input.flags & thinFlagFillets) != 0};
    Model model;
    for (std::size_t index = 0; index < input.parts.size(); ++index) {
        const Part& part = input.parts[index];
        model.add(part.family() == ProfileFamily::Plate ? platePart(part, index) : profilePart(part, index, fineness),
                  {{part.y, part.z}, part.angle}, index);
        require(model.plates.size() <= maxPlates, Fault::TooLarge);
    }
    mergePlates(model.plates);
    return model;
}

} // namespace vx::kernel
