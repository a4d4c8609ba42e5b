// Turns the table of standard profiles into the profile library.
#include "base/format.h"
#include "base/records.h"
#include "data/profiles/profile_values.h"
#include "data/support/build_files.h"
#include "section/profiles/library.h"
#include "section/profiles/turns.h"

#include <map>
#include <sstream>

namespace vx {
namespace {

// Each data row of the comma-separated table becomes a map from column name to cell, so the order
// of the columns is free. `familyOf` and `profileOf` pick their cells from that map; for the
// numbers, `numberColumns` pairs a column with the member it fills and the factor that converts
// it. A cell of 0 stands for a value the catalogue does not give, and `completed` computes it
// where the shape has it. `compileLibrary` gathers the profiles into families in the order of the
// table and serialises the result.
struct Column {
    const char* name;
    float ProfileValues::*value;
    double toMetres;
};

// The shear centre lies behind a channel's web, so its distance counts negative.
constexpr Column numberColumns[] = {
    {"h", &ProfileValues::h, 1e-3},
    {"b", &ProfileValues::b, 1e-3},
    {"s", &ProfileValues::s, 1e-3},
    {"t", &ProfileValues::t, 1e-3},
    {"r1", &ProfileValues::r1, 1e-3},
    {"r2", &ProfileValues::r2, 1e-3},
    {"r3", &ProfileValues::r3, 1e-3},
    {"flange_slope", &ProfileValues::flangeSlope, 1},
    {"web_slope", &ProfileValues::webSlope, 1},
    {"A_cm2", &ProfileValues::area, 1e-4},
    {"Iy_cm4", &ProfileValues::momentY, 1e-8},
    {"Iz_cm4", &ProfileValues::momentZ, 1e-8},
    {"It_cm4", &ProfileValues::torsionConstant, 1e-8},
    {"Iw_cm6", &ProfileValues::warpingConstant, 1e-12},
    {"ey_cm", &ProfileValues::ys, 1e-2},
    {"ez_cm", &ProfileValues::zs, 1e-2},
    {"ym_cm", &ProfileValues::shearCentreY, -1e-2},
};

/// The cells of a line by the names of their columns.
using Row = std::map<std::string, std::string>;

std::vector<Row> rowsOf(const std::string& table) {
    std::vector<std::string> lines = splitLines(table);
    // Comments and empty lines go first, so that the first line left is the one with the column
    // names, wherever it stands in the file.
    std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with('#'); });
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::istringstream names(lines.front());
        // The added comma lets an empty last cell count: `getline` fails at the end of the stream,
        // but reads an empty cell in front of a comma. A row that is really short still fails.
        std::istringstream cells(lines[i] + ',');
        Row& row = rows.emplace_back();
        // The names lead, so cells beyond the last named column are ignored.
        for (std::string name; std::getline(names, name, ',');)
            if (!std::getline(cells, row[name], ','))
                throw DataError("too few cells: " + lines[i]);
    }
    return rows;
}

FamilyHeader familyOf(const Row& row) {
    // An unreadable kind becomes 0 and is put to `isRolled` like any other number.
    const auto kind = static_cast<ShapeKind>(parseInteger(row.at("kind")).value_or(0));
    if (!isRolled(kind) || std::ssize(row.at("family")) > FamilyName::width)
        throw DataError("bad family or kind of " + row.at("name"));
    return {row.at("family"), {.kind = kind, .angleChoice = angleChoiceOf(kind)}};
}

Profile profileOf(const Row& row, ShapeKind kind) {
    const std::string& name = row.at("name");
    if (std::ssize(name) > ProfileName::width)
        throw DataError("name too long: " + name);
    ProfileValues given;
    for (const Column& column : numberColumns) {
        const std::optional<double> value = readRealField(row.at(column.name));
        if (!value)
            throw DataError(std::string(column.name) + " of " + name + " is no number");
        // The factor is applied in double and the product narrowed once: `ym_cm` 2.5 becomes
        // -0.025. Zero is set apart because times a negative factor it would become -0, which
        // equals 0 but is stored with a sign.
        given.*column.value = *value == 0 ? 0 : static_cast<float>(*value * column.toMetres);
    }
    return {name, completed(given, kind)};
}

std::string compileLibrary(const std::string& table) {
    ProfileLibrary library;
    for (const Row& row : rowsOf(table)) {
        const FamilyHeader header = familyOf(row);
        // Compared with the last family only, so the rows of a family must stand together: headers
        // A, A, B, A make three families, the last a second A.
        if (library.families.empty() || library.families.back().header != header)
            library.families.push_back({header});
        library.families.back().profiles.push_back(profileOf(row, header.words.kind));
    }
    // Counted after the loop, when the last family has been added; it is the number of families,
    // not of profiles.
    library.standardCount = static_cast<std::int16_t>(library.families.size());
    return writeProfileLibrary(library);
}

} // namespace
} // namespace vx

int main(int argc, char** argv) {
    return vx::runConverter(argc, argv, vx::compileLibrary);
}
