// Geometry of plot points.
#include "framework/plot/plot_record.h"

#include "base/geometry.h"

namespace vx {

PlotPoint rotated(PlotPoint point, double angle) {
    const Point turned = rotated(Point{point.x, point.y}, angle);
    return {turned.y, turned.z};
}

} // namespace vx
