// The static moments of an open section: chains of plates are peeled off from the free ends inwards, and a plate
// that starts at a junction collects what all the others bring there.
#include "kernel/plate_ends.h"
#include "kernel/stages.h"

#include <algorithm>

namespace vx::kernel {
namespace {

/// A static moment and the quantity that it integrates, measured from `origin`.
struct Flow {
    EndValues moment;
    EndValues quantity;
    double origin;
};

class Accumulation {
public:
    Accumulation(const PlateNetwork& network, std::vector<resultPlate>& plates, Point centroid)
        : network_(network), plates_(plates), done_(plates.size()), flows_{{{syValues, zValues, centroid.z},
                                                                            {szValues, yValues, centroid.y},
                                                                            {somegaValues, omegaValues, 0}}} {
        for (const auto& meeting : network.platesAt)
            waitingAt_.push_back(meeting.size());
    }

    /// Runs the chain from the first plate that waits for no other; false when all are done.
    bool runNextChain() {
        for (std::size_t plate = 0; plate < plates_.size(); ++plate) {
            for (const int end : {0, 1}) {
                if (!done_[plate] && waitingAt_[network_.jointsOf[plate][end]] == 1) {
                    runChain(plate, end);
                    return true;
                }
            }
        }
        return false;
    }

private:
    void runChain(std::size_t plate, int start) {
        for (;;) {
            accumulate(plate, start);
            const std::size_t joint = network_.jointsOf[plate][1 - start];
            const auto& meeting = network_.platesAt[joint];
            if (meeting.size() != 2)
                return;
            plate = meeting[0] == plate ? meeting[1] : meeting[0];
            start = network_.endAt(plate, joint);
        }
    }

    void accumulate(std::size_t index, int start) {
        resultPlate& plate = plates_[index];
        plate.direction = static_cast<std::int16_t>(start);
        const std::size_t joint = network_.jointsOf[index][start];
        for (const auto& [moment, quantity, origin] : flows_) {
            double arriving = 0;
            for (const std::size_t other : network_.platesAt[joint])
                if (other != index)
                    arriving += moment.at(plates_[other], network_.endAt(other, joint));
            moment.at(plate, start) = arriving;
            moment.at(plate, 1 - start) = arriving + quantity.integral(plate) - origin * plate.thickness * plate.width;
        }
        done_[index] = true;
        for (const std::size_t end : network_.jointsOf[index])
            --waitingAt_[end];
    }

    const PlateNetwork& network_;
    std::vector<resultPlate>& plates_;
    std::vector<bool> done_;
    std::vector<std::size_t> waitingAt_; // per joint, the plates that are not done
    std::array<Flow, 3> flows_;
};

/// The static moment where `plate` crosses the axis on which `coordinate` is `origin`; 0 if it does not.
double momentAtAxis(const resultPlate& plate, EndValues moment, EndValues coordinate, double origin) {
    constexpr double margin = 0.00001; // keeps a joint on the axis from counting twice
    const double start = coordinate.at(plate, plate.direction) - origin;
    const double finish = coordinate.at(plate, 1 - plate.direction) - origin;
    if (std::abs(start - finish) < margin) {
        const double slice = std::max(0.0, plate.thickness / 2 - std::abs(start));
        return slice * slice * plate.width / 2;
    }
    const bool crosses = finish > start ? start < 0 && finish > margin : finish < margin && start > margin;
    if (!crosses)
        return 0;
    return std::abs(start / 2 * (plate.width - std::abs(finish)) * plate.thickness + moment.at(plate, plate.direction));
}

} // namespace

void staticMomentFlow(const PlateNetwork& network, SectionResult& result) {
    // A single plate has not been moved to its centroid.
    const resultPlate& first = result.plates.front();
    const Point centroid = result.plates.size() == 1 ? (endPoint(first, 0) + endPoint(first, 1)) / 2 : Point{};
    Accumulation accumulation(network, result.plates, centroid);
    while (accumulation.runNextChain()) {
    }
    for (const resultPlate& plate : result.plates) {
        result.stmy += momentAtAxis(plate, syValues, zValues, centroid.z);
        result.stmz += momentAtAxis(plate, szValues, yValues, centroid.y);
    }
}

} // namespace vx::kernel
