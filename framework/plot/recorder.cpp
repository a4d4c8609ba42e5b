// A sink that keeps a drawing as lines and labels.
#include "framework/plot/recorder.h"

#include "base/geometry.h"

namespace vx {

PlotRecorder::PlotRecorder(const Metafile& metafile) {
    play(metafile);
}

PlotBox extentOf(std::span<const PlotLine> lines) {
    Box box;
    for (const PlotLine& line : lines)
        for (const PlotPoint end : {line.from, line.to})
            box.include(Point{end.x, end.y});
    return box.empty() ? PlotBox{} : PlotBox{box.min.y, box.max.y, box.min.z, box.max.z};
}

void PlotRecorder::clear() {
    lines_.clear();
    labels_.clear();
}

} // namespace vx
