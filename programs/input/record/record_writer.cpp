// Writing the input record: one function for each kind of its records.
#include "base/records.h"
#include "programs/input/record/input_record.h"
#include "programs/input/record/record_layout.h"

namespace vx {
namespace {

using Records = std::vector<std::string>;

// Turns a `SectionInput` into a list of byte strings, one for each record, and joins them at the
// end. `writeInputRecord` fixes the order: four head records, the thin-walled slots, the solid
// parts, the stress input and last the chosen profiles. The lengths of the runs that vary stand in
// the head records, so they come before the entries that they count. Short hole and point lists
// are filled up with default entries, which keeps the number of records or values per entry
// constant.
std::int32_t countOf(const auto& list) {
    return static_cast<std::int32_t>(list.size());
}

/// Entry `index` of a list that the record pads with cleared entries.
template <class Entry>
Entry entryOrCleared(const std::vector<Entry>& list, std::size_t index) {
    return index < list.size() ? list[index] : Entry{};
}

// The options come by value, so the counts go into a copy and the caller's options stay as they
// are.
std::string optionsRecord(InputOptions options, const StressInput& stress) {
    // The counts are taken from the lists themselves, whatever these three words held before.
    options.words[inputRecord::pointCountIndex] = countOf(stress.points);
    options.words[inputRecord::loadCaseCountIndex] = countOf(stress.loadCases);
    options.words[inputRecord::cutLineCountIndex] = countOf(stress.cutLines);
    ByteWriter out;
    for (const std::int32_t word : options.words)
        out.i32(word);
    for (const float real : options.reals)
        out.f32(real);
    // All length formats are written before the first force format.
    for (const auto& formats : {options.lengthFormats, options.forceFormats})
        for (const DisplayFormat& format : formats)
            out.raw(format);
    return out.bytes();
}

std::string thinHead(const ThinSection& thin) {
    const ElementDisplay& display = thin.display;
    ByteWriter out;
    out.raw(display.sizeFormat).raw(display.positionFormat).raw(display.wideFormat);
    out.i32(display.decimals).f32(display.factor);
    out.u8(static_cast<std::uint8_t>(thin.kind)).i32(countOf(thin.plates)).i32(countOf(thin.rows));
    out.raw(thin.sectionNameW).raw(thin.sectionNameS).raw(thin.sectionNameG);
    return out.i32(thin.libraryRecord).f32(thin.sectionWidth).f32(thin.sectionHeight).bytes();
}

// One element makes `1 + maxHoles` records: its own, then one for each possible hole. The count in
// the first record tells entered holes from padding.
void addSlot(Records& records, const ThinElement& element) {
    ByteWriter out;
    out.i32(element.elementKind()).i32(element.familyIndex).raw(element.elementName);
    out.f32(element.plateWidth).f32(element.plateThickness).f32(element.posY).f32(element.posZ).f32(element.angle);
    records.push_back(out.i32(countOf(element.holes)).bytes());
    for (std::size_t index = 0; index < ThinElement::maxHoles; ++index) {
        const ThinHole hole = entryOrCleared(element.holes, index);
        records.push_back(ByteWriter().i32(hole.sideCode).f32(hole.position).f32(hole.size).bytes());
    }
}

// Two plates and three rows make 1 + 2 + 1 + 3 = 7 slots; without rows the same plates make 3.
void addSlots(Records& records, const ThinSection& thin) {
    addSlot(records, thin.rolledProfile);
    for (const ThinElement& plate : thin.plates)
        addSlot(records, plate);
    // With fewer than `maxPlates` plates this extra slot is a default element; with a full list it
    // repeats the last plate.
    if (!thin.rows.empty()) // the run of the rows begins one slot early, with that of the last plate
        addSlot(records, entryOrCleared(thin.plates, ThinSection::maxPlates - 1));
    for (const ThinElement& row : thin.rows)
        addSlot(records, row);
}

std::string partRecord(const SolidPart& part) {
    ByteWriter out;
    out.i32(static_cast<std::int32_t>(part.shape)).f32(part.insertion.y).f32(part.insertion.z);
    out.raw(part.materialText()).i32(countOf(part.points)).i32(part.spare);
    // The coordinates are stored as two arrays, not as pairs: points (1, 2) and (3, 4) give 1, 3,
    // padding, then 2, 4, padding.
    for (const auto coordinate : {&StoredPoint::y, &StoredPoint::z})
        for (std::size_t index = 0; index < maxPolygonPoints; ++index)
            out.f32(entryOrCleared(part.points, index).*coordinate);
    for (const float dimension : part.dimensions)
        out.f32(dimension);
    return out.bytes();
}

void addStressInput(Records& records, const StressInput& stress) {
    for (const LoadCase& loadCase : stress.loadCases) {
        ByteWriter out;
        // The order comes from `loadCaseValues`; a member of `LoadCase` that is not listed there
        // would not be written.
        for (const auto value : loadCaseValues)
            out.f32(loadCase.*value);
        records.push_back(out.bytes());
    }
    for (const StressPoint& point : stress.points)
        records.push_back(ByteWriter().i32(point.element).f32(point.at.y).f32(point.at.z).bytes());
    for (const CutLine& line : stress.cutLines) {
        ByteWriter out;
        out.i32(line.element).i32(static_cast<std::int32_t>(line.kind)).f32(line.at.y).f32(line.at.z);
        records.push_back(out.f32(line.width1).f32(line.width2).bytes());
    }
}

std::string profileRecord(const ThinElement& element) {
    ByteWriter out;
    writeChosenProfile(out, element.profile);
    return out.bytes();
}

} // namespace

std::string writeInputRecord(const SectionInput& input) {
    const SolidSection& solid = input.solid;
    // The order of these four is part of the format, with the version in front. The fourth holds
    // the number of solid parts that follow the slots.
    Records records{ByteWriter().i32(inputRecord::version).f32(input.mark).bytes(),
                    optionsRecord(input.options, input.stress), thinHead(input.thin),
                    ByteWriter().i32(solid.header).i32(countOf(solid.parts)).raw(solid.name).bytes()};
    addSlots(records, input.thin);
    for (const SolidPart& part : solid.parts)
        records.push_back(partRecord(part));
    addStressInput(records, input.stress);
    // The rolled profile gets a profile record even when the section consists of plates or rows.
    // Plates get none, so three rows make four of these records.
    records.push_back(profileRecord(input.thin.rolledProfile));
    for (const ThinElement& row : input.thin.rows)
        records.push_back(profileRecord(row));
    return joinFramedRecords(records);
}

} // namespace vx
