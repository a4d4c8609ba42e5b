// Reading the input record. It comes from a shared directory, so nothing in it is taken on trust.
#include "base/error.h"
#include "base/records.h"
#include "programs/input/record/input_record.h"
#include "programs/input/record/record_layout.h"

#include <cmath>
#include <utility>

namespace vx {
namespace {

// Turns the bytes of a saved input into a SectionInput and throws DataError at the first thing
// that cannot be used. RecordSource splits the file and hands out its records strictly in order,
// each checked for the length the caller expects. The counts in the option words and the two heads
// size the lists first, and those sizes then decide how many slot, part, stress and profile
// records are taken. The calls in parseInputRecord therefore follow the layout of the file and
// cannot be reordered. Last, the length factor and formats are derived from the unit, and the
// output choices of older versions are converted.
constexpr int lastShapeCode = static_cast<int>(SolidShape::RegularPolygon);
constexpr int lastSideCode = 4;
/// The letter that older versions stored for `ThinKind::Rows`.
constexpr char oldRowsLetter = 'V';

/// Hands out the records of the file one after the other. Each kind of record has its one length, so a record of
/// another length is not the one expected here.
class RecordSource {
public:
    explicit RecordSource(std::string_view bytes) : records_(splitFramedRecords(bytes)) {}

    ByteReader next(std::size_t size) {
        if (taken_ == records_.size())
            throw DataError("Die Datei endet vorzeitig nach Satz " + std::to_string(taken_));
        // The counter moves on before the length is checked, so the message below numbers records
        // from 1.
        const std::string& record = records_[taken_++];
        if (record.size() != size)
            throw DataError("Satz " + std::to_string(taken_) + " hat " + std::to_string(record.size()) + " statt " +
                            std::to_string(size) + " Bytes");
        return ByteReader(record);
    }

private:
    std::vector<std::string> records_;
    std::size_t taken_ = 0;
};

// Returns the value unchanged, so that a check can stand inside an initializer or a cast.
int inRange(std::int32_t value, int lowest, int highest, const std::string& what) {
    if (value < lowest || value > highest)
        throw DataError(what + " ist " + std::to_string(value) + ", zulässig ist " + std::to_string(lowest) + " bis " +
                        std::to_string(highest));
    return value;
}

std::size_t countUpTo(std::int32_t value, auto limit, const std::string& ofWhat) {
    // The check comes before the conversion to an unsigned type, in which a count of -1 would
    // become a huge size.
    return static_cast<std::size_t>(inRange(value, 0, static_cast<int>(limit), "Die Anzahl der " + ofWhat));
}

float finite(float value) {
    if (!std::isfinite(value))
        throw DataError("Ein Wert ist keine Zahl");
    return value;
}

float number(ByteReader& in) {
    return finite(in.f32());
}

/// Whether `format` is an item such as "f8.2" that has room for its decimals.
bool isFixedPointItem(const DisplayFormat& format) {
    // Positions count from 1: letter, width, point, decimals. Digits are compared as characters,
    // so "f8.2" passes, while "f2.2" fails because its width is not greater than its decimals.
    const char width = format.at(2);
    const char decimals = format.at(4);
    return equalsIgnoringCase(format.columns(1, 1), "f") && format.at(3) == '.' && decimals >= '0' &&
           decimals < width && width <= '9';
}

void checkForceDisplay(InputOptions& options) {
    // An input that was saved in its first mask may have no formats yet.
    if (isBlank(untilNul(options.forceFormats.front())))
        options.setForceUnit(options.forceUnit());
    // isnormal is false for zero, infinity, NaN and subnormal numbers, which leaves only the sign
    // to be tested.
    if (!std::isnormal(options[RealWord::ForceFactor]) || options[RealWord::ForceFactor] < 0)
        throw DataError("Der Faktor der Kräfte ist nicht positiv");
    if (!std::ranges::all_of(options.forceFormats, isFixedPointItem))
        throw DataError("Ein Zahlenformat der Kräfte ist ungültig");
}

/// Also gives the lists of the stress input their lengths.
void readOptions(ByteReader in, InputOptions& options, StressInput& stress) {
    for (std::int32_t& word : options.words)
        word = in.i32();
    // Only the first 14 reals have a meaning and must be finite. The other 36 are carried along
    // unchecked.
    for (std::size_t index = 0; index < options.reals.size(); ++index)
        options.reals[index] = index < static_cast<std::size_t>(RealWord::SteelTension) ? number(in) : in.f32();
    for (auto* formats : {&options.lengthFormats, &options.forceFormats})
        for (DisplayFormat& format : *formats)
            format = in.text<DisplayFormat::width>();

    // Exactly one of the two kind words must be 1. Any other value counts as off, so both on and
    // both off are refused.
    if (options.isOn(Option::ThinWalled) == options.isSolid())
        throw DataError("Der Querschnitt ist nicht eindeutig dünnwandig oder massiv");
    inRange(options[Option::LengthMode], 1, 3, "Die Kennzahl der Längeneinheit");
    inRange(options[Option::ForceMode], 1, 3, "Die Kennzahl der Krafteinheit");
    // Must follow the check of the force mode, because filling blank formats uses the mode as a
    // table index. The length formats need no such check, as parseInputRecord replaces them.
    checkForceDisplay(options);

    // Takes a count and leaves 0 in its word. From then on the size of the list is the only count,
    // so the two cannot disagree.
    const auto take = [&](std::size_t index) { return std::exchange(options.words[index], 0); };
    stress.points.resize(countUpTo(take(inputRecord::pointCountIndex), StressInput::maxPoints, "Spannungspunkte"));
    stress.loadCases.resize(countUpTo(take(inputRecord::loadCaseCountIndex), StressInput::maxLoadCases, "Lastfälle"));
    stress.cutLines.resize(countUpTo(take(inputRecord::cutLineCountIndex), StressInput::maxCutLines, "Schnitte"));
}

ThinKind thinKindOf(char letter) {
    // Any letter can be converted to the enumeration, so the result is compared with the known
    // kinds afterwards.
    const ThinKind kind = letter == oldRowsLetter ? ThinKind::Rows : ThinKind{letter};
    if (kind != ThinKind::Rolled && kind != ThinKind::Plates && kind != ThinKind::Rows)
        throw DataError("Die Art des dünnwandigen Querschnitts ist weder W noch S noch G");
    return kind;
}

void readThinHead(ByteReader in, ThinSection& thin) {
    // Braces evaluate their elements from left to right, so the reads follow the order of the
    // bytes. The arguments of an ordinary function call would not guarantee that; the other braced
    // reads in this reader rely on the same rule.
    thin.display = {in.text<4>(), in.text<4>(), in.text<4>(), in.i32(), in.f32()};
    thin.kind = thinKindOf(static_cast<char>(in.u8()));
    // This size and the next one tell readSlots how many slots to take.
    thin.plates.resize(countUpTo(in.i32(), ThinSection::maxPlates, "Bleche"));
    thin.rows.resize(countUpTo(in.i32(), ThinSection::maxRows, "Elemente"));
    for (SectionName* name : {&thin.sectionNameW, &thin.sectionNameS, &thin.sectionNameG})
        *name = in.text<SectionName::width>();
    thin.libraryRecord = in.i32();
    thin.sectionWidth = number(in);
    thin.sectionHeight = number(in);
}

void readSolidHead(ByteReader in, SolidSection& solid) {
    solid.header = in.i32();
    solid.parts.resize(countUpTo(in.i32(), maxSolidParts, "Teilquerschnitte"));
    solid.name = in.text<16>();
}

/// Only a row can be either a plate or a profile; for the other slots `rolled` says what they are.
ThinElement readSlot(RecordSource& source, std::optional<bool> rolled = std::nullopt) {
    ByteReader in = source.next(inputRecord::slotBytes);
    ThinElement element;
    // The argument of value_or is evaluated even when the caller gives the kind, so the stored
    // word is always consumed and the fields after it stay aligned.
    element.rolled = rolled.value_or(in.i32() != 0);
    element.familyIndex = in.i32();
    element.elementName = in.text<ProfileName::width>();
    for (float* value : {&element.plateWidth, &element.plateThickness, &element.posY, &element.posZ, &element.angle})
        *value = number(in);
    const std::size_t holeCount = countUpTo(in.i32(), ThinElement::maxHoles, "Löcher");
    // Each slot is followed by a record for every possible hole, used or not. All of them must be
    // taken, or the next slot would be read from a hole record; only the first holeCount are kept.
    for (std::size_t index = 0; index < ThinElement::maxHoles; ++index) {
        ByteReader hole = source.next(inputRecord::holeBytes);
        if (index >= holeCount)
            continue;
        element.holes.push_back({hole.i32(), number(hole), number(hole)});
        // The side code is checked for rolled profiles only; a plate keeps whatever number is
        // stored.
        if (element.rolled)
            inRange(element.holes.back().sideCode, 0, lastSideCode, "Die Seite eines Lochs");
    }
    return element;
}

void readSlots(RecordSource& source, ThinSection& thin) {
    thin.rolledProfile = readSlot(source, true);
    for (ThinElement& plate : thin.plates)
        plate = readSlot(source, false);
    // The extra slot exists only if there are rows. Its content is dropped, but reading it moves
    // the source past it and its hole records.
    if (!thin.rows.empty())
        readSlot(source, false); // the last plate's slot once more
    for (ThinElement& row : thin.rows)
        row = readSlot(source);
}

SolidPart readPart(ByteReader in) {
    SolidPart part;
    part.shape = static_cast<SolidShape>(inRange(in.i32(), 0, lastShapeCode, "Der Typ eines Teilquerschnitts"));
    part.insertion = {number(in), number(in)};
    const std::string_view code = in.raw(4);
    // An unknown material code is not an error: its text is kept in the part instead.
    if (const auto material = materialOf(code))
        part.material = *material;
    else
        part.unknownMaterial = code;
    part.points.resize(countUpTo(in.i32(), maxPolygonPoints, "Polygonpunkte"));
    part.spare = in.i32();
    // The file holds all y values and then all z values, each block with room for
    // maxPolygonPoints. With four points, four values are read and the rest of the block is
    // skipped, so that z starts at the right byte.
    for (const auto coordinate : {&StoredPoint::y, &StoredPoint::z}) {
        for (StoredPoint& point : part.points)
            point.*coordinate = number(in);
        in.skip((maxPolygonPoints - part.points.size()) * sizeof(float));
    }
    for (float& dimension : part.dimensions)
        dimension = number(in);
    return part;
}

void readStressInput(RecordSource& source, StressInput& stress, int elementCount) {
    // With no elements at all, an entry for element 1 is still accepted and one for element 2 is
    // refused.
    const int lastElement = std::max(elementCount, 1); // a cleared entry names element 1
    // The load cases come first in the file, although their count is stored after that of the
    // points.
    for (LoadCase& loadCase : stress.loadCases) {
        ByteReader in = source.next(inputRecord::loadCaseBytes);
        for (const auto value : loadCaseValues)
            loadCase.*value = number(in);
    }
    for (StressPoint& point : stress.points) {
        ByteReader in = source.next(inputRecord::pointBytes);
        point = {inRange(in.i32(), 1, lastElement, "Das Element eines Spannungspunkts"), {number(in), number(in)}};
    }
    for (CutLine& line : stress.cutLines) {
        ByteReader in = source.next(inputRecord::cutLineBytes);
        line = {inRange(in.i32(), 1, lastElement, "Das Element eines Schnitts"),
                CutKind{inRange(in.i32(), 0, 1, "Die Art eines Schnitts")},
                {number(in), number(in)},
                number(in),
                number(in)};
    }
}

void readProfileOf(ByteReader in, ThinElement& element) {
    element.profile = readChosenProfile(in);
    // Depends on readSlots having set the rolled flag. For a plate the shape is not checked.
    if (element.rolled)
        inRange(static_cast<int>(element.profile.kind()), 0, static_cast<int>(ShapeKind::Z), "Die Form eines Profils");
}

/// Before version 3 the last mask had more choices.
void updateOutputChoices(InputOptions& options) {
    if (options[Option::PictureChoice] == 3)
        options[Option::PictureChoice] = 1;
    std::int32_t& lists = options[Option::ValueListChoice];
    // For a thin-walled section 3 becomes 2, while 2 and 4 become 1. Solid sections keep their
    // choice.
    if (!options.isSolid() && lists >= 2 && lists <= 4)
        lists = lists == 3 ? 2 : 1;
}

} // namespace

SectionInput parseInputRecord(std::string_view bytes) {
    RecordSource source(bytes);
    SectionInput input;
    ByteReader header = source.next(inputRecord::headerBytes);
    const std::int32_t version = header.i32();
    input.mark = header.f32();

    readOptions(source.next(inputRecord::optionsBytes), input.options, input.stress);
    readThinHead(source.next(inputRecord::thinHeadBytes), input.thin);
    readSolidHead(source.next(inputRecord::solidHeadBytes), input.solid);
    readSlots(source, input.thin);
    for (SolidPart& part : input.solid.parts)
        part = readPart(source.next(inputRecord::partBytes));
    // The section is complete by now, which elementCount needs to give the limit for the element
    // numbers.
    readStressInput(source, input.stress, input.elementCount());
    readProfileOf(source.next(ChosenProfile::byteCount), input.thin.rolledProfile);
    // Every row has a profile record, even one that is a plate. The entries in plates have none.
    for (ThinElement& row : input.thin.rows)
        readProfileOf(source.next(ChosenProfile::byteCount), row);

    // Replaces the stored length factor and formats. The mode is known to be 1 to 3 since
    // readOptions.
    input.setLengthUnit(input.options.lengthUnit());
    // The conversion must not touch a current record, where choice 2 of a thin-walled section
    // means without the list and would be turned into 1, with it.
    if (version < inputRecord::version)
        updateOutputChoices(input.options);
    return input;
}

} // namespace vx
