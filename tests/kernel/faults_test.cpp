// Sections that the kernel must refuse, each with its codes and a message of the shipped catalogue.
#include "base/code_page.h"
#include "kernel/text_list.h"
#include "platform/os/files.h"
#include "tests/kernel/mechanics.h"
#include "tests/support/sandbox.h"

namespace vx::test {
namespace {

using enum kernel::ProfileFamily;
using kernel::Part;

Part beamWith(double thinPartValues::*value, double number) {
    Part part = rolled(I);
    part.*value = number;
    return part;
}

TEST(Faults, HaveTheirCodesAndMessages) {
    struct Case {
        std::vector<Part> parts;
        int condition;
        int detail = 0;
        std::uint16_t nStrips = 5;
    };
    using V = thinPartValues;
    const Part flat = plate(0.2, 0.01, 0, 0);
    const Part beam = rolled(I);
    // Many cases lie just past a limit. Strips of 0 and 6 are refused while the default 5 serves
    // the others. A plate as wide as it is thick gives 22. Two holes of 0.15 would each fit into
    // the 0.2 plate but not together, which gives 23. A hole of 0.1 at 0.0501 ends at 0.1001, just
    // past the plate's edge at 0.1.
    const Case cases[] = {
        {{}, 1},
        {{flat}, 1, 0, 0},
        {{flat}, 1, 0, 6},
        {std::vector(200, beam), 2},
        {{withHoles(beam, {{0, 0.1, 2}, {0, 0.11, 2}})}, 5},
        {{withHoles(beamWith(&V::Iy, 1e-7), {{0.08, 0.01, 2}})}, 6},
        {{beamWith(&V::Iyz, 1e-4)}, 6},
        {{flat, beamWith(&V::zs, 0)}, 13, 1},
        {{beamWith(&V::ys, beam.b)}, 14},
        {{beamWith(&V::A, 0)}, 15},
        {{beamWith(&V::Ay, 0)}, 16},
        {{beamWith(&V::Iz, 0)}, 17},
        {{beamWith(&V::s, beam.b / 2)}, 18},
        {{flat, Part{{.type = -8}}}, 19, 1},
        {{flat, withHoles(beam, {{0, 0.5, 2}})}, 20, 1},
        {{withHoles(rolled(CircularHollow), {{0, 1e5, 1}})}, 20},
        {{flat, plate(0.1, 0, 0, 0)}, 21, 1},
        {{plate(0.01, 0.01, 0, 0)}, 22},
        {{withHoles(flat, {{0, 0.15, 1}, {0, 0.15, 1}})}, 23},
        {{withHoles(beam, {{0, 0.01, 2}, {0, NAN, 1}})}, 24, 1},
        {{withHoles(beam, {{0, 0, 5}})}, 25},
        {{withHoles(flat, {{0, 0.01, 1}, {0, 0, 1}})}, 26, 1},
        {{withHoles(beam, {{-0.046, 0.01, 1}})}, 26, 2},
        {{withHoles(rolled(Channel), {{-0.001, 0.01, 1}})}, 26, 3},
        {{withHoles(flat, {{0.0501, 0.1, 1}})}, 27},
        {{flat, plate(0.1, 0.01, 0, 0, INFINITY)}, 28, 1},
        {{beamWith(&V::It, NAN)}, 28},
        {{beamWith(&V::r1, 0.04)}, 29},
        {{withHoles(beam, {{0.044, 0.01, 1}})}, 105},
        {{withHoles(beam, {{0.11, 0.01, 2}})}, 106},
    };
    const Sandbox sandbox;
    // Brings the shipped catalogue into the sandbox, so it has to come before the file is read.
    sandbox.addShippedData();
    const std::string catalogue = os::readFile("velmor.ERR");
    for (const Case& refused : cases) {
        SCOPED_TRACE(&refused - cases);
        try {
            kernel::SectionResult result{};
            kernel::sectionValues({refused.nStrips, 15, refused.parts}, result);
            // Reached only when the kernel has thrown nothing.
            ADD_FAILURE() << "accepted";
        } catch (const kernel::CalcError& error) {
            EXPECT_THAT(error.codes(), testing::FieldsAre(1004, 2, refused.condition, refused.detail));
            // A new condition in the kernel also needs its line in the catalogue, or this fails.
            EXPECT_TRUE(kernel::catalogueMessage(catalogue, error.codes()));
        }
    }
    // The catalogue is stored in the DOS code page, so the expected text must be converted for its
    // umlaut and sharp s to match. One blank before the first word belongs to the message.
    EXPECT_EQ(kernel::catalogueMessage(catalogue, {1004, 2, 22}),
              toDos(" Blech: Die Breite muss größer als die Dicke sein."));
}

} // namespace
} // namespace vx::test
