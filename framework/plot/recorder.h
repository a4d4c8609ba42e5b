// A sink that keeps a drawing as plain lines and labels, for whoever wants to inspect it without a screen.
#pragma once

#include "framework/plot/metafile.h"
#include "framework/plot/tracer.h"

#include <span>
#include <vector>

namespace vx {

/// The box around `lines`; empty at the origin when there are none.
PlotBox extentOf(std::span<const PlotLine> lines);

/// Hand it to a `Plotter` as its screen. Lines and labels of all pictures add up until `clear`.
class PlotRecorder : public Tracer {
public:
    PlotRecorder() = default;
    /// The drawing that a metafile holds.
    explicit PlotRecorder(const Metafile& metafile);

    /// Every line drawn, arcs as their chords, in plot units.
    const std::vector<PlotLine>& lines() const { return lines_; }
    const std::vector<PlotLabel>& labels() const { return labels_; }
    PlotBox extent() const { return extentOf(lines_); }
    void clear();

private:
    void drawLine(const PlotLine& line) override { lines_.push_back(line); }
    void drawLabel(const PlotLabel& label) override { labels_.push_back(label); }

    std::vector<PlotLine> lines_;
    std::vector<PlotLabel> labels_;
};

} // namespace vx
