// The tables of the input listing. Masks keep their unit lines and formats once for each length unit, in a row.
#include "section/thinwall/listing.h"

#include "base/format.h"
#include "framework/maskfile/current_mask.h"
#include "section/draw/list_picture.h"
#include "section/thinwall/drawing.h"
#include "section/thinwall/holes.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

enum ListMask { Headings = 10, ProfileHoles = 11, Plates = 12, Rows = 13, RowHoles = 14, Picture = 15 };

/// A head line of the profile's hole table, with `angleCaption` in place of the side column.
std::string withoutSideColumn(std::string line, int column, std::string_view angleCaption) {
    overwrite(line, column, angleCaption);
    return columns(line, 1, 18) + columns(line, 35, 80);
}

/// The mask's name for the side of a hole. Parameter `firstParameter` + shape kind is the line before a shape's names.
std::string sideText(const CurrentMask& mask, int firstParameter, const ThinElement& element, const ThinHole& hole) {
    const int kind = element.rolled ? static_cast<int>(element.profile.kind()) : 0;
    const int side = element.rolled && !isRoundTube(element) ? std::clamp(hole.sideCode, 1, 4) : 1;
    return mask.msktxt(mask.mskpar(firstParameter + kind) + side);
}

bool anyHoles(std::span<const ThinElement> elements) {
    return std::ranges::any_of(elements, [](const ThinElement& element) { return !element.holes.empty(); });
}

class Listing {
public:
    Listing(PrintStream& stream, const ThinSection& section)
        : stream_(stream), section_(section), unit_(section.unitNumber()) {}

    void heading() const;
    void profileHoles() const;
    void plates() const;
    void plateHoles() const;
    void rows() const;
    void rowHoles() const;

private:
    double shown(float metres) const { return double{metres} * section_.display.factor; }
    void title(std::string_view text, int linesKeptTogether) const;
    void head(std::string_view captions, std::string_view units, const ControlRecord& begin = {PrintCommand::BeginHead},
              int endLevel = 0) const;

    PrintStream& stream_;
    const ThinSection& section_;
    int unit_;
};

void Listing::title(std::string_view text, int linesKeptTogether) const {
    stream_.emptyLine();
    stream_.Zeilzn(PrintCommand::KeepTogether, linesKeptTogether);
    stream_.Wprint(text);
}

void Listing::head(std::string_view captions, std::string_view units, const ControlRecord& begin, int endLevel) const {
    stream_.emptyLine();
    stream_.Zeilzn(begin.command, begin.argument, begin.text);
    stream_.Wprint(captions);
    stream_.Wprint(units);
    stream_.emptyLine();
    stream_.Zeilzn(PrintCommand::EndHead, endLevel);
}

void Listing::heading() const {
    const CurrentMask mask = loadMask(thinListMasks, Headings);
    const bool rolled = section_.kind == ThinKind::Rolled;
    stream_.emptyLine();
    stream_.Zeilzn(PrintCommand::KeepTogether, rolled ? 3 : 8);
    stream_.Zeilzn(PrintCommand::Heading, 0, columns(mask.msktxt(1), 1, 21));
    stream_.emptyLine();
    if (!rolled)
        return stream_.Wprint(formatted(mask.format(section_.kind == ThinKind::Plates ? 3 : 4), section_.name()));

    const ThinElement& element = section_.rolledProfile;
    const long angle = std::lround(element.angle);
    if (section_.name().view().starts_with("auto")) {
        const std::string name =
            FamilyName(untilNul(element.profile.family.name)).trimmed() + " " + section_.name().trimmed();
        stream_.Wprint(formatted(mask.format(8), padded(name, 22), angle));
    } else {
        stream_.Wprint(formatted(mask.format(2), section_.name(), angle));
    }
}

void Listing::profileHoles() const {
    const CurrentMask mask = loadMask(thinListMasks, ProfileHoles);
    const ThinElement& element = section_.rolledProfile;
    const bool tube = isRoundTube(element);
    title(mask.msktxt(1), 5);
    if (tube)
        head(withoutSideColumn(mask.msktxt(2), 7, columns(mask.msktxt(21), 1, 6)),
             withoutSideColumn(mask.msktxt(2 + unit_), 9, columns(mask.msktxt(21), 7, 11)));
    else
        head(mask.msktxt(2), mask.msktxt(2 + unit_));
    for (int number = 1; const ThinHole& hole : element.holes)
        stream_.Wprint(tube ? formatted(mask.format(21 + unit_), number++, hole.position, shown(hole.size))
                            : formatted(mask.format(5 + unit_), number++, sideText(mask, 3, element, hole),
                                        shown(hole.position), shown(hole.size)));
    stream_.Zeilzn(PrintCommand::EndTable);
}

void Listing::plates() const {
    const CurrentMask mask = loadMask(thinListMasks, Plates);
    head(mask.msktxt(1), mask.msktxt(1 + unit_));
    for (int number = 1; const ThinElement& plate : section_.plates)
        stream_.Wprint(formatted(mask.format(4 + unit_), number++, shown(plate.posY), shown(plate.posZ),
                                 shown(plate.plateWidth), shown(plate.plateThickness), plate.orientationLetter()));
    stream_.Zeilzn(PrintCommand::EndTable);
}

void Listing::plateHoles() const {
    const CurrentMask mask = loadMask(thinListMasks, Plates);
    title(mask.msktxt(8), 6);
    head(mask.msktxt(9), mask.msktxt(9 + unit_), {PrintCommand::BeginHead, 0, ""});
    for (std::size_t plate = 0; plate < section_.plates.size(); ++plate)
        for (int number = 1; const ThinHole& hole : section_.plates[plate].holes) {
            std::string line =
                formatted(mask.format(12 + unit_), plate + 1, number, shown(hole.position), shown(hole.size));
            if (number++ > 1)
                blankColumns(line, 1, 5);
            stream_.Wprint(line);
        }
    stream_.Zeilzn(PrintCommand::EndTable);
}

void Listing::rows() const {
    const CurrentMask mask = loadMask(thinListMasks, Rows);
    head(mask.msktxt(1), mask.msktxt(1 + unit_));
    for (int number = 1; const ThinElement& row : section_.rows) {
        std::string line = formatted(mask.format(4 + unit_), number++, row.kindLetter(), row.elementName,
                                     shown(row.posY), shown(row.posZ), std::lround(row.angle), shown(row.plateWidth),
                                     shown(row.plateThickness), row.orientationLetter());
        if (row.rolled) {
            blankColumns(line, 47, 80); // b, t and the plate's orientation
        } else {
            blankColumns(line, 11, 26); // the profile's name
            blankColumns(line, 44, 46); // and its angle
        }
        stream_.Wprint(line);
    }
    stream_.Zeilzn(PrintCommand::EndTable);
}

void Listing::rowHoles() const {
    constexpr int positionDecimalsColumn = 28;
    const CurrentMask mask = loadMask(thinListMasks, RowHoles);
    title(mask.msktxt(1), 6);
    head(mask.msktxt(2), mask.msktxt(2 + unit_), {PrintCommand::BeginHead, 0, ""}, 1);
    for (std::size_t index = 0; index < section_.rows.size(); ++index) {
        const ThinElement& row = section_.rows[index];
        MaskFormat format = mask.format(5 + unit_);
        if (isRoundTube(row))
            format.overwrite(positionDecimalsColumn, "0");
        for (int number = 1; const ThinHole& hole : row.holes) {
            std::string line = formatted(format, index + 1, number, sideText(mask, 4, row, hole),
                                         isRoundTube(row) ? hole.position : shown(hole.position), shown(hole.size));
            if (number++ > 1)
                blankColumns(line, 1, 7);
            stream_.Wprint(line);
        }
    }
    stream_.Zeilzn(PrintCommand::EndTable);
}

} // namespace

void Dun_i(PrintStream& stream, const ThinSection& section) {
    const Listing listing(stream, section);
    const bool holes = anyHoles(section.elements());
    listing.heading();
    if (section.kind == ThinKind::Plates) {
        listing.plates();
        if (holes)
            listing.plateHoles();
    } else if (section.kind == ThinKind::Rows) {
        listing.rows();
        if (holes)
            listing.rowHoles();
    } else if (holes) {
        listing.profileHoles();
    }
}

void listSectionPicture(PrintStream& stream, Plotter& plotter, const ThinSection& section, const OutputFile& file) {
    listPicture(stream, plotter, loadMask(thinListMasks, Picture).msktxt(1), file,
                [&](const PictureFrame& frame) { drawThinPicture(plotter, frame, section.elements(), file.path); });
}

} // namespace vx
