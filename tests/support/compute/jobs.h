// Computation texts for tests and benchmarks.
#pragma once

#include "compute/driver/driver.h"

namespace vx::test {

/// The lines of a job's stress block.
struct StressBlock {
    double spacing = 0.1;
    std::vector<std::string> cases; ///< "N Vy Vz My Mz B Mx Mxp"
    std::vector<std::string> points;
    std::vector<std::string> cuts;
};

enum class Material { Concrete = 1, Prestressing, Reinforcement, Hole };

/// The moduli of every job; reinforcement weighs 210/34.
constexpr double concreteModulus = 34000;
constexpr double steelModulus = 210000;

std::string solidPart(int type, Material material, Point reference, std::vector<double> dimensions, int count = 0);
std::string rectangle(Point reference, double width, double height, Material material = Material::Concrete);
std::string polygonPart(const Polygon& corners, Material material = Material::Concrete);

/// `holes` are lines of "position length code".
std::string platePart(Point centre, double width, double thickness, double angle,
                      const std::vector<std::string>& holes = {});

std::string solidJob(const std::string& parts, const std::optional<StressBlock>& stresses = {});
std::string thinJob(const std::vector<std::string>& parts, const std::optional<StressBlock>& stresses = {});

/// Text in, results file out, in the current directory.
compute::sectionResults runJob(std::string_view text);

} // namespace vx::test
