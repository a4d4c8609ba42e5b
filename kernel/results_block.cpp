// The bytes of the results file's header and thin-walled block; docs/formats/thin_section.md describes them.
#include "kernel/results_block.h"

#include "base/bytes.h"
#include "base/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vx::kernel {
namespace {

// The seven count words fill bytes 0 to 27. The gap up to here is padding, and the five offset
// words then take bytes 56 to 75.
constexpr std::size_t offsetWordsStart = 56;
// The header's 136 bytes, 4 for the type and 65 section values of 4 bytes each: 136 + 4 + 260 =
// 400. A change to `sectionFields` moves this offset.
constexpr std::int32_t thinPlateOffset = 400;
// One word for the direction and 16 floats: 4 + 16 * 4 = 68.
constexpr std::int32_t plateRecordSize = 68;

// The fields in the order of the file, for reading and writing alike.

auto countWords(auto& header) {
    return std::array{&header.error.code1, &header.error.code2, &header.error.code3, &header.error.code4,
                      &header.nRecords,    &header.nPoints,     &header.nCases};
}

// The result holds pointers into `header`, so the header must outlive it. A const header gives
// pointers to const, which suit the writer; the reader needs a mutable one.
auto offsetWords(auto& header) {
    return std::array{&header.valueOffset, &header.plateOffset, &header.pointOffset, &header.caseOffset,
                      &header.endOffset};
}

// The position in this list is the position in the file, so a reordering changes the format for
// both directions. `std::array` deduces one element type, so a field that is not a double does not
// compile here.
auto sectionFields(auto& v) {
    auto& principal = v.principalHalves;
    auto& yz = v.yzHalves;
    // clang-format off
    return std::array{
        &v.Alpha, &v.sy, &v.sz, &v.ym, &v.zm, &v.h1, &v.h2, &v.hy, &v.hz,
        &v.Ax, &v.Ay, &v.Az, &v.partialArea, &v.A1, &v.A2, &v.Iy, &v.Iz, &v.Iyz, &v.I1, &v.I2, &v.It, &v.Iom,
        &v.iy, &v.iz, &v.i1, &v.i2, &v.ip, &v.iom, &v.Wy, &v.Wz, &v.W1, &v.W2,
        &principal.stmo, &principal.stmu, &principal.stml, &principal.stmr, &yz.stmo, &yz.stmu, &yz.stml, &yz.stmr,
        &v.izg_o, &v.izg_u, &v.bo, &v.bu, &v.to, &v.tu, &v.h, &v.s,
        &v.Ymin, &v.Ymax, &v.Zmin, &v.Zmax, &v.min1, &v.max1, &v.min2, &v.max2,
        &v.Acl, &v.sycl, &v.szcl, &v.Iycl, &v.Izcl, &v.Iyzcl, &v.iycl, &v.izcl, &v.ipcl};
    // clang-format on
}

auto plateFields(auto& p) {
    return std::array{&p.angle,  &p.width,  &p.thickness, &p.lever, &p.y0,  &p.y1,  &p.z0,      &p.z1,
                      &p.omega0, &p.omega1, &p.sy0,       &p.sy1,   &p.sz0, &p.sz1, &p.somega0, &p.somega1};
}

// A NaN fails too, because each comparison with it is false. A double such as 1e39 is finite but
// beyond the largest float, about 3.4e38, and has no defined conversion.
bool fitsFloat(const double* value) {
    return std::abs(*value) <= std::numeric_limits<float>::max();
}

void writeFloats(ByteWriter& out, const auto& fields) {
    for (const double* field : fields)
        out.f32(static_cast<float>(*field));
}

void readFloats(ByteReader& in, const auto& fields) {
    for (double* field : fields)
        *field = in.f32();
}

} // namespace

std::string writeResultsHeader(const ResultsHeader& header) {
    ByteWriter out;
    for (const std::int32_t* word : countWords(header))
        out.i32(*word);
    out.fillTo(offsetWordsStart);
    for (const std::int32_t* word : offsetWords(header))
        out.i32(*word);
    return out.fillTo(resultsHeaderSize).bytes();
}

ResultsHeader parseResultsHeader(std::string_view file) {
    ResultsHeader header;
    ByteReader in(file);
    for (std::int32_t* word : countWords(header))
        *word = in.i32();
    in.seek(offsetWordsStart);
    for (std::int32_t* word : offsetWords(header))
        *word = in.i32();
    // The last word read ends at byte 76; only this step concerns the rest of the header.
    in.seek(resultsHeaderSize);
    return header;
}

bool fitsResultsFile(const SectionResult& result) {
    return std::ranges::all_of(sectionFields(result), fitsFloat) &&
           std::ranges::all_of(result.plates, [](const resultPlate& plate) {
               return std::ranges::all_of(plateFields(plate), fitsFloat);
           });
}

ResultsHeader thinHeader(const SectionResult& result, const calcErrorRecord& error) {
    const auto nPlates = static_cast<std::int32_t>(result.plates.size());
    // Offsets not named here keep their defaults: values at 136, no cases and no end. Three plates
    // put the end of the values at 400 + 3 * 68 = 604.
    return {.error = error,
            .nRecords = nPlates,
            .plateOffset = thinPlateOffset,
            .pointOffset = thinPlateOffset + plateRecordSize * nPlates};
}

std::string writeThinBlock(const SectionResult& result) {
    ByteWriter out;
    out.i32(result.Typ);
    writeFloats(out, sectionFields(result));
    for (const resultPlate& plate : result.plates) {
        // The detour over 16 unsigned bits keeps the upper half of the word zero: -1 is stored as
        // 65535, and the cast in `parseThinBlock` turns it back into -1.
        out.i32(static_cast<std::uint16_t>(plate.direction));
        writeFloats(out, plateFields(plate));
    }
    return out.bytes();
}

SectionResult parseThinBlock(std::string_view file) {
    const ResultsHeader header = parseResultsHeader(file);
    // A default header fails here, since its plates start at 136. The product is formed in 64
    // bits, so a huge record count cannot overflow and match by accident.
    if (header.valueOffset != resultsHeaderSize || header.plateOffset != thinPlateOffset || header.nRecords < 0 ||
        header.pointOffset != thinPlateOffset + std::int64_t{plateRecordSize} * header.nRecords)
        throw DataError("Die Ergebnisse gehören nicht zu einem dünnwandigen Querschnitt.");
    ByteReader in(file);
    in.seek(resultsHeaderSize);
    // Members that the file does not carry, such as `stmy` and `stmz`, stay as initialised here.
    SectionResult result{};
    result.Typ = static_cast<std::int16_t>(in.i32());
    readFloats(in, sectionFields(result));
    // The vector grows with the records actually read. Nothing is reserved from `nRecords`, which
    // may be far larger than the file.
    while (std::ssize(result.plates) < header.nRecords) {
        resultPlate& plate = result.plates.emplace_back();
        plate.direction = static_cast<std::int16_t>(in.i32());
        readFloats(in, plateFields(plate));
    }
    // Values read from floats can fail only by being infinite or NaN. After a failed computation
    // they are let through, so that the caller still gets the result.
    if (header.error.code1 == 0 && !fitsResultsFile(result))
        throw DataError("Die Ergebnisse enthalten eine ungültige Zahl.");
    return result;
}

} // namespace vx::kernel
