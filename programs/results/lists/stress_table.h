// What the two stress lists share: which rows they show, the limits, and the columns that name a row.
#pragma once

#include "base/format.h"
#include "compute/results/results_file.h"
#include "framework/maskfile/current_mask.h"
#include "framework/print/print_stream.h"
#include "programs/input/record/section_input.h"

#include <functional>

namespace vx {

/// The column of a row's "<" or ">". The limit and the ratio follow it.
constexpr int verdictColumn = 50;

/// A stress in kN/m² as the lists show it.
constexpr double shownStress(double stress) {
    return stress / storedStressPerShown;
}

enum class Strain { Compression, Tension };

constexpr Strain strainOf(double sigma) {
    return sigma < 0 ? Strain::Compression : Strain::Tension;
}

/// A stress beside the limit of its material, both as shown.
struct StressCheck {
    double stress = 0;
    double limit = 0; ///< negative when the material has none

    double ratio() const;
    bool exceeded() const { return limit >= 0 && ratio() > 1; }
    /// Puts the verdict into `line`, or cuts it off there when there is no limit.
    void mark(std::string& line) const;
};

/// One point in one load case.
struct StressRow {
    const compute::stressPoint* point = nullptr;
    const compute::PointStresses* stresses = nullptr;
    int loadCase = 0;        ///< from 1
    int number = 0;          ///< of the point among those listed, from 1
    bool opensPoint = false; ///< whether it is the point's first row
};

/// What a list is about.
struct StressKind {
    compute::PointState entered;            ///< the state of the places that the user has chosen
    compute::PointState extreme;            ///< and of the extremes that the computation has found
    double compute::PointStresses::*stress; ///< picks the row when only the largest is listed
};

/// A table whose rows have two lines: the shares of the stress, and its check.
class StressTable {
public:
    StressTable(PrintStream& print, const SectionInput& input, StressKind kind);

    /// Prints the three lines of the head, and calls `printRow` for each row that the options ask for.
    void print(const compute::StressResults& stresses, const std::array<std::string, 3>& head,
               const std::function<void(const StressRow&)>& printRow) const;

    /// Number, load case and place of `row`, followed by `values`.
    std::string firstLine(const MaskFormat& format, const StressRow& row, const FormatValues& values) const;
    /// The part's number, followed by `values`, the limit and the ratio.
    std::string secondLine(const MaskFormat& format, const StressRow& row, FormatValues values,
                           const StressCheck& check) const;
    /// Prints a line; a table of one row leaves out the column of the numbers.
    void Sxva_line_from(std::string_view line) const;

    /// `stress` (kN/m²) beside the limit of the material in which the row's point lies.
    StressCheck check(const StressRow& row, double stress, Strain strain) const;

private:
    bool isExtreme(compute::PointState state) const;
    std::vector<StressRow> rowsOf(const compute::StressResults& stresses) const;

    PrintStream& print_;
    const SectionInput& input_;
    StressKind kind_;
    bool listsAll_;
};

} // namespace vx
