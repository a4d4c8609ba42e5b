// The codec of the results file.
#include "compute/results/results_file.h"

#include "base/bytes.h"
#include "base/error.h"
#include "kernel/plane_geometry.h"
#include "kernel/results_block.h"

#include <algorithm>
#include <tuple>

namespace vx::compute {
namespace {

constexpr std::int32_t solidPassCount = 3;
// Byte at which the stress points of a solid file begin. A pass is 29 reals of 4 bytes, so the
// three passes fill 348 bytes and have to start at byte 136. Another real in `passReals` moves
// this end by 12.
constexpr std::int32_t solidEnd = 484;
// Two integers and the 8 reals of `pointReals`, 4 bytes each: 10 words. `stressSize` likewise
// counts the state and the 11 reals of `stressReals`, 12 words. Both must change along with those
// lists, since the offsets are computed from them.
constexpr std::int32_t pointSize = 40;
constexpr std::int32_t stressSize = 48;

// Each record's reals are listed once, in the file's order, for writing and for reading.

auto passReals(auto& r) {
    return std::tie(r.u, r.a, r.ys, r.zs, r.iy, r.iz, r.iyz, r.ip, r.it, r.extra1, r.extra2, r.wyA, r.wyB, r.wzA, r.wzB,
                    r.w1min, r.w1max, r.w2min, r.w2max, r.ry, r.rz, r.rp, r.i1, r.i2, r.i3, r.r1, r.r2, r.r3, r.alpha);
}

auto pointReals(auto& p) {
    return std::tie(p.at.y, p.at.z, p.omega, p.width1, p.width2, p.Sy, p.Sz, p.Somega);
}

auto stressReals(auto& s) {
    return std::tie(s.sigmaN, s.sigmaMy, s.sigmaMz, s.sigmaB, s.sigma, s.tauVy, s.tauVz, s.kindValue1, s.kindValue2,
                    s.tau, s.sigmaV);
}

void require(bool condition) {
    if (!condition)
        throw DataError("Die Ergebnisdatei ist beschädigt. Bitte die Position neu berechnen.");
}

void writeReals(ByteWriter& out, const auto& reals) {
    // The fold over the comma operator runs from left to right, so the values reach the file in
    // the order of the tie.
    std::apply([&](const auto&... value) { (out.f32(static_cast<float>(value)), ...); }, reals);
}

/// The next word, an integer from 0 to `largest`.
std::int32_t Sxv_read_int(ByteReader& in, std::int64_t largest) {
    const std::int32_t word = in.i32();
    // `largest` may be -1, when there is nothing to point at; then no word passes.
    require(word >= 0 && word <= largest);
    return word;
}

/// The next word, a finite real.
float Sxv_read_real(ByteReader& in) {
    const float word = in.f32();
    require(std::isfinite(word));
    return word;
}

void readReals(ByteReader& in, const auto& reals) {
    // The tuple is const but holds references, so the assignments reach the fields of the record
    // that was tied.
    std::apply([&](auto&... value) { ((value = Sxv_read_real(in)), ...); }, reals);
}

void writeStresses(ByteWriter& out, const StressResults& stresses) {
    // All points come first, then load case after load case in the order of the points. Each case
    // must hold as many entries as there are points, because the header's offsets are computed
    // from the product of the two counts.
    for (const stressPoint& point : stresses.points)
        writeReals(out.i32(point.part).i32(point.plate), pointReals(point));
    for (const std::vector<PointStresses>& loadCase : stresses.cases)
        for (const PointStresses& each : loadCase)
            writeReals(out.i32(static_cast<std::int32_t>(each.state)), stressReals(each));
}

SolidResults readSolid(ByteReader& in, const kernel::ResultsHeader& header) {
    require(header.nRecords == solidPassCount && header.valueOffset == kernel::resultsHeaderSize &&
            header.pointOffset == solidEnd);
    in.seek(header.valueOffset);
    SolidResults solid;
    // Pointers, so that the loop fills the members of `solid` itself. The order has to match the
    // one in `writeResults`.
    for (xsectResult* pass : {&solid.concrete, &solid.steel, &solid.ideal})
        readReals(in, passReals(*pass));
    return solid;
}

StressResults readStresses(ByteReader& in, const kernel::ResultsHeader& header, std::int64_t plateCount) {
    const std::int64_t points = header.nPoints;
    const std::int64_t cases = header.nCases;
    // The counts are checked before they enter a product or size a vector. At the limits the
    // stresses take 48 * 65535 * 64 = 201323520 bytes.
    require(points >= 0 && points <= maxStressPoints && cases >= 0 && cases <= maxLoadCases);
    require(header.caseOffset == header.pointOffset + pointSize * points &&
            header.endOffset == header.caseOffset + stressSize * points * cases);
    // Goes to the end offset before the vectors are sized from the counts; the next seek sets the
    // position from which reading starts.
    in.seek(header.endOffset);
    in.seek(header.pointOffset);

    StressResults stresses;
    stresses.points.resize(points);
    for (stressPoint& point : stresses.points) {
        point.part = Sxv_read_int(in, INT16_MAX);
        // A solid section comes with a `plateCount` of 1, so its points can only name plate 0.
        point.plate = Sxv_read_int(in, plateCount - 1);
        readReals(in, pointReals(point));
    }
    stresses.cases.assign(cases, std::vector<PointStresses>(points));
    for (std::vector<PointStresses>& loadCase : stresses.cases) {
        for (PointStresses& each : loadCase) {
            each.state = PointState{Sxv_read_int(in, static_cast<int>(PointState::GreatestNormalAndShear))};
            readReals(in, stressReals(each));
        }
    }
    return stresses;
}

} // namespace

bool hasMaterial(const resultPlate& plate) {
    return plate.thickness >= kernel::tolerance;
}

bool lacksShearFlow(const kernel::SectionResult& section) {
    // Plates without material don't count: one thick plate with two connecting ones gives 1, and
    // the answer is false even if `Acl` is 0.
    return section.Acl == 0 && std::ranges::count_if(section.plates, hasMaterial) > 1;
}

std::string writeResults(const sectionResults& results) {
    kernel::ResultsHeader header{results.error};
    ByteWriter body;
    if (results.thin) {
        header = kernel::thinHeader(*results.thin, results.error);
        body.raw(kernel::writeThinBlock(*results.thin));
    } else if (results.solid) {
        header.nRecords = solidPassCount;
        // A solid section has no plates, so both offsets name the end of the passes.
        // `parseResults` tells a solid file from a thin-walled one by this plate offset.
        header.plateOffset = header.pointOffset = solidEnd;
        for (const xsectResult& pass : {results.solid->concrete, results.solid->steel, results.solid->ideal})
            writeReals(body, passReals(pass));
    }
    if (results.stresses) {
        header.nPoints = static_cast<std::int32_t>(results.stresses->points.size());
        header.nCases = static_cast<std::int32_t>(results.stresses->cases.size());
        // For a solid section with 10 points and 2 load cases the cases start at 484 + 400 = 884
        // and the file ends at 884 + 960 = 1844.
        header.caseOffset = header.pointOffset + pointSize * header.nPoints;
        header.endOffset = header.caseOffset + stressSize * header.nPoints * header.nCases;
        writeStresses(body, *results.stresses);
    }
    return kernel::writeResultsHeader(header) + body.bytes();
}

sectionResults parseResults(std::string_view bytes) {
    const kernel::ResultsHeader header = kernel::parseResultsHeader(bytes);
    sectionResults results{header.error};
    // Must come before any block is read, because a failed computation may have written none.
    if (results.failed())
        return results;
    ByteReader in(bytes);
    if (header.plateOffset == solidEnd)
        results.solid = readSolid(in, header);
    else
        results.thin = kernel::parseThinBlock(bytes);
    // The offset is tested as well as the counts: stresses that were asked for but are empty have
    // counts of 0, yet `writeResults` gave them a case offset, 484 in a solid file. They come back
    // as an empty value, not as a missing one.
    if (header.caseOffset != 0 || header.nPoints != 0 || header.nCases != 0)
        results.stresses = readStresses(in, header, results.thin ? std::ssize(results.thin->plates) : 1);
    return results;
}

} // namespace vx::compute
