// Placing pieces into the section model.
#include "kernel/model.h"

namespace vx::kernel {

// Places a piece, given in its own axes, into the section and appends the result to the three
// lists; the piece stays unchanged. Centroids, node centres and plate ends are turned and shifted,
// while semi-axes and plate axes are directions and are only turned. Nodes and plates take the
// given part index.
void Model::add(const Model& piece, const OwnAxes& axes, std::size_t part) {
    for (Element element : piece.elements) {
        element.centroid = axes.placed(element.centroid);
        element.angle += axes.angle();
        elements.push_back(element);
    }
    for (const OutlineNode& node : piece.nodes)
        nodes.push_back(
            {axes.placed(node.centre), {axes.turned(node.semiAxes[0]), axes.turned(node.semiAxes[1])}, part});
    for (CentrePlate plate : piece.plates) {
        plate.ends = {axes.placed(plate.ends[0]), axes.placed(plate.ends[1])};
        plate.angle += axes.angle();
        plate.axis = axes.turned(plate.axis);
        plate.part = part;
        plates.push_back(plate);
    }
}

Model rectangle(double width, double thickness) {
    const double area = width * thickness;
    Model piece;
    // The sign of the thickness carries into all four values, since Iy goes with its cube. Az
    // stays 0.
    piece.elements = {
        {.A = area, .Ay = area, .Iy = area * thickness * thickness / 12, .Iz = area * width * width / 12}};
    piece.plates = {plateAlongY(width / 2, -width / 2, 0, thickness)};
    for (const Point corner : piece.plates.front().corners())
        piece.nodes.push_back({corner});
    return piece;
}

} // namespace vx::kernel
