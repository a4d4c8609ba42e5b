// The text metafile: a stored drawing. See docs/formats/metafile.md.
#pragma once

#include "framework/plot/plot_record.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct Metafile {
    std::vector<PlotRecord> records;
    /// Set by the parser when it left out a record that is cut short or whose numbers are unreadable or absurd.
    bool damaged = false;

    /// The part of the page that the picture covers; the whole page unless a record says otherwise.
    PlotBox window() const;
    /// Width and height of that window, in centimetres before any reduction.
    PlotPoint size() const;
    std::optional<double> minimumReduction() const;
};

/// Reads what can be read and skips unknown opcodes. Throws `DataError` when the two header lines are missing.
Metafile parseMetafile(std::string_view bytes);
std::string writeMetafile(const Metafile& metafile);

/// One line of reals: seven significant digits, no trailing zeros, "0" for zero.
std::string Mcreal(std::span<const double> values);

} // namespace vx
