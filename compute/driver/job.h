// One computation's job, and the reader of the computation text; see docs/formats/computation_text.md.
#pragma once

#include "compute/driver/solid_parts.h"
#include "kernel/velmor32.h"

#include <memory>

namespace vx::compute {

struct loadCase {
    double N = 0, Vy = 0, Vz = 0, My = 0, Mz = 0;
    double B = 0;   ///< bimoment
    double Mx = 0;  ///< the whole torsional moment
    double Mxp = 0; ///< its St-Venant share
};

/// A stress point of the user, in input coordinates.
struct evalPoint {
    int number = 0; ///< of its part, counted from 0
    Point at;
};

struct cutLine {
    enum class Kind : std::int16_t { Cut = 0, GreatestShear = 1 };

    int number = 0; ///< of its part, counted from 0
    Kind kind = Kind::Cut;
    Point at;
    double b1 = 0, b2 = 0; ///< the cut's widths; 0 has them computed
};

/// A thin-walled section as the kernel has read it.
using ThinInput = std::shared_ptr<const thinSectionInput>;

struct sectionJob {
    bool wantsStresses = false;
    double pointSpacing = 0; ///< the greatest distance between the points that are placed automatically
    std::vector<loadCase> loadCases;
    std::vector<evalPoint> points;
    std::vector<cutLine> cutLines;
    ThinInput thin;     ///< null for a solid section
    SolidFigures solid; ///< empty for a thin-walled one

    int partCount() const { return thin ? thin->nParts : solid.back().part + 1; }
};

/// Reads and checks the text in the file. Throws `CalcError`.
sectionJob readSectionJob(const std::string& fileName);

} // namespace vx::compute
