// The value and stress lists, read as an engineer reads them.
#include "base/code_page.h"
#include "platform/os/files.h"
#include "programs/results/lists/stress_lists.h"
#include "programs/results/lists/value_lists.h"
#include "section/profiles/library.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/results/sections.h"
#include "tests/support/samples/samples.h"
#include "tests/support/sandbox.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

#include <regex>

namespace vx::test {
namespace {

using compute::PointState;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const SolidPart beam = rectanglePart({}, 0.3F, 0.5F);

/// The printed lines as UTF-8, with one blank between their words.
std::string textOf(const PrintStream& print) {
    std::string text;
    for (const std::string& line : print.lines()) {
        for (const char* gap = ""; const std::string_view word : words(line))
            text += std::exchange(gap, " ") + fromDos(word);
        text += '\n';
    }
    return text;
}

std::string valueList(const SectionInput& input, bool withTables = false) {
    PrintStream print;
    (input.options.isSolid() ? Sxva_dic_list : Sxva_dun_list)(print, input, resultsOf(input), withTables);
    return textOf(print);
}

std::string stressList(decltype(Sxva_nor_list)& list, const SectionInput& input,
                       const std::optional<compute::sectionResults>& results = {}) {
    PrintStream print;
    list(print, input, results ? *results : resultsOf(input), [](auto, auto) {});
    return textOf(print);
}

SectionInput withEveryRow(SectionInput input) {
    input.options[Option::StressListExtent] = 2;
    return input;
}

void expectLines(const std::string& list, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        EXPECT_THAT(list, HasSubstr(line));
}

/// A profile of the shipped library by its name.
ThinElement libraryProfile(std::string_view name) {
    const ProfileDirectory directory(os::parseFile(profileLibraryFile, parseProfileLibrary));
    for (int family = 1; family <= directory.familyCount(); ++family) {
        if (const std::optional<ProfileChoice> choice = directory.choose(family, ProfileName(name))) {
            ThinElement element;
            element.take(*choice);
            return element;
        }
    }
    throw std::invalid_argument(std::string(name));
}

class ResultLists : public testing::Test {
protected:
    ResultLists() { sandbox.addShippedData(); }

    Sandbox sandbox;
};

TEST_F(ResultLists, ARectangleInEachUnit) {
    expectLines(valueList(solidInput({beam})),
                {"A 1500.000 cm2 ys 15.000 cm zs 25.000 cm", "Iyz 0.000 cm4 Iy 3.1250E+05 cm4 Iz 1.1250E+05 cm4",
                 "ip 16.833 cm iy 14.434 cm iz 8.660 cm", "Wy,o 12500.000 cm3 Wz,l 7500.000 cm3",
                 "α 0.000 ° I1 3.1250E+05 cm4 I2 1.1250E+05 cm4", "i1 14.434 cm i2 8.660 cm"});
    expectLines(valueList(solidInput({beam}, LengthUnit::Millimetre)),
                {"A 150000.0 mm2 ys 150.0 mm", "Wy,u 1.2500E+07 mm3 Wz,r 7.5000E+06 mm3"});
    expectLines(valueList(solidInput({beam}, LengthUnit::Metre)),
                {"A 0.150000 m2 ys 0.150000 m zs", "Iy 0.003125 m4 Iz 0.001125 m4"});
}

TEST_F(ResultLists, ATriangleHasItsSmallerModulusAtItsApex) {
    // b·h²/24 and b·h²/12; its upright side is the left one, where h·b²/12 holds.
    expectLines(valueList(solidInput({{.points = {{0, 0}, {0.3F, 0.6F}, {0, 0.6F}}}})),
                {"Wy,o 4500.00", "Wy,u 9000.00", "Wz,l 4500.00", "Wz,r 2250.00"});
}

TEST_F(ResultLists, OnlyMaterialsThatAreAskedForAndThereAreListed) {
    SectionInput input = solidInput({rectanglePart({}, 0.1F, 0.2F, Material::Reinforcement)});
    input.options.set(Option::ConcreteValueList, true);
    input.options.set(Option::SteelValueList, true);
    input.options.set(Option::IdealValueList, false);
    EXPECT_THAT(valueList(input), AllOf(HasSubstr("Stahlquerschnitt"), HasSubstr("A 200.000 cm2"),
                                        Not(HasSubstr("Betonquerschnitt")), Not(HasSubstr("Ideeller"))));
}

TEST_F(ResultLists, APlate) {
    const std::string list = valueList(thinInput({samplePlate(0.2F, 0.01F, 'Y', 0.5F, -0.1F)}));
    expectLines(list, {"ys 50.000 cm zs -10.000 cm", "Ax 20.000 cm2", "Iy 1.667 cm4 Iz 666.667 cm4", "It 6.667 cm4",
                       "Wy,o 3.333 cm3 Wz,l 66.667 cm3", "Wpl,y 5.000 cm3 Wpl,z 100.000 cm3",
                       "I1 666.667 cm4 I2 1.667 cm4", "Wpl,1 100.000 cm3 Wpl,2 5.000 cm3"});
    EXPECT_THAT(list, Not(HasSubstr("ACHTUNG")));
}

TEST_F(ResultLists, ATeeWithItsPlates) {
    // Flange 10 x 1 on a web 10 x 1: the centroid lies 3.25 below the top, Iy = 235.42.
    const std::string list =
        valueList(thinInput({samplePlate(0.1F, 0.01F, 'Y', 0, 0.005F), samplePlate(0.1F, 0.01F, 'Z', 0, 0.06F)}), true);
    expectLines(list, {"Iy 235.417 cm4", "Wy,o 72.436", "Wy,u 30.376", "W1min 30.376", "W1max 72.436"});
    // The web from its free end, where the static moments begin, to the flange.
    expectLines(list, {" 1.000 10.00 0.000 7.750 0.000\nE 0.000 -2.250 0.000\n", "\nE 27.500 0.000 0.000\n"});
    // The connector between flange and web is no plate.
    EXPECT_THAT(list, AllOf(HasSubstr("\n3 1.000"), Not(HasSubstr("\n4 "))));
}

TEST_F(ResultLists, RolledProfilesHaveTheirPlasticModuli) {
    // cm³. HEB 300 from the catalogue; the round tube (D³ - d³)/6; the others from their outlines with all radii and
    // slopes. The model's corners make a rectangular tube's moduli too low: its least share is 0.95.
    const std::tuple<const char*, double, double, double> profiles[] = {
        {"HEB300", 1869, 870.1, 0.99},          {"UPE200", 220.09, 62.20, 0.99}, {"L100x100x10", 44.875, 44.875, 0.99},
        {"CHS219.1x6.3", 285.37, 285.37, 0.99}, {"T60", 10.545, 6.788, 0.99},    {"Z100", 52.756, 22.185, 0.99},
        {"RHS200x120x8", 312.67, 218.14, 0.95}};
    for (const auto& [name, aboutY, aboutZ, least] : profiles) {
        const halfMoments halves = resultsOf(thinInput({libraryProfile(name)})).thin.value().yzHalves;
        const double shares[] = {(halves.stmo + halves.stmu) * 1e6 / aboutY,
                                 (halves.stml + halves.stmr) * 1e6 / aboutZ};
        EXPECT_THAT(shares, testing::Each(testing::AllOf(testing::Ge(least), testing::Le(1.01)))) << name;
    }
}

TEST_F(ResultLists, SayWhatWasNotComputed) {
    const StressInput stress{.loadCases = {{.shearZ = 50, .bimoment = 1}}, .cutLines = {{.kind = CutKind::Search}}};
    const std::vector box{samplePlate(0.2F, 0.01F, 'Y', 0, -0.105F), samplePlate(0.2F, 0.01F, 'Y', 0, 0.105F),
                          samplePlate(0.2F, 0.01F, 'Z', -0.095F), samplePlate(0.2F, 0.01F, 'Z', 0.095F)};
    const std::pair<std::vector<ThinElement>, const char*> cases[] = {
        {box, "offenen Querschnitts"},
        {{box[0], box[1]}, "hängen nicht zusammen"},
        {{shippedProfile(ShapeKind::RoundTube)}, "Hohlprofil"},
        {{shippedProfile(ShapeKind::RectangularTube)}, "Hohlprofil"},
        {{box[0], box[1], box[2]}, nullptr},
        {{shippedProfile(ShapeKind::I)}, nullptr}};
    for (const auto& [elements, reason] : cases) {
        const SectionInput input = loaded(thinInput(elements), stress);
        for (const std::string& list :
             {valueList(input), stressList(Sxva_nor_list, input), stressList(Sxva_sch_list, input)})
            EXPECT_EQ(list.find("NICHT BERECHNET") != std::string::npos, reason != nullptr) << list;
        EXPECT_THAT(valueList(input), HasSubstr(reason ? reason : ""));
    }
}

TEST_F(ResultLists, SayWhichValuesKeepTheHoles) {
    // An L 100 x 10 with a hole of 22 mm in a leg: as a profile it keeps the library's It; as two plates it has
    // (10 + 9) 1³/3 = 6.333 cm⁴, of which the hole takes 2.2 1³/3 = 0.733.
    const std::string profile = valueList(
        thinInput({drilled(libraryProfile("L100x100x10"), {{.sideCode = 3, .position = 0.05F, .size = 0.022F}})}));
    expectLines(profile, {"It 6.970 cm4", "It, Iw und statische Momente gelten für das\nProfil ohne Löcher."});
    const std::string plates = valueList(
        thinInput({drilled(samplePlate(0.1F, 0.01F, 'Y', 0.05F, 0.005F), {{.position = 0.02F, .size = 0.022F}}),
                   samplePlate(0.09F, 0.01F, 'Z', 0.005F, 0.055F)}));
    expectLines(plates, {"It 5.600 cm4", "Löcher mindern It. Schubmittelpunkt, Iw"});
    EXPECT_THAT(valueList(thinInput({libraryProfile("L100x100x10")})), Not(HasSubstr("Löcher")));
}

TEST_F(ResultLists, SayThatASectionWithoutWarpingIgnoresWarpingLoads) {
    const LoadCase warping{.bimoment = 1, .torsion = 1, .stVenantTorsion = 0.9F};
    const std::tuple<ShapeKind, LoadCase, bool> cases[] = {
        {ShapeKind::Angle, warping, true},
        {ShapeKind::Angle, {.torsion = 1, .stVenantTorsion = 1}, false},
        {ShapeKind::I, warping, false}};
    for (const auto& [kind, load, ignored] : cases) {
        const SectionInput input =
            loaded(thinInput({shippedProfile(kind)}), {.loadCases = {load}, .cutLines = {{.kind = CutKind::Search}}});
        for (const std::string& list : {stressList(Sxva_nor_list, input), stressList(Sxva_sch_list, input)})
            EXPECT_EQ(list.find("NICHT BERECHNET") != std::string::npos, ignored) << list;
    }
}

TEST_F(ResultLists, StaticMomentsAtACut) {
    const SectionInput input = loaded(solidInput({beam}), {.loadCases = {{}}, .cutLines = {{.at = {0.15F, 0.25F}}}});
    EXPECT_THAT(valueList(input, true), HasSubstr("\n1 300.0 500.0 0.00 0.00 9375.0 5625.0\n"));
}

TEST_F(ResultLists, TheLargestNormalStressAgainstItsLimit) {
    const auto list = [](std::vector<LoadCase> loads) {
        return stressList(Sxva_nor_list, loaded(solidInput({beam}), {std::move(loads)}));
    };
    EXPECT_THAT(list({{.normalForce = -4500}}),
                EndsWith(" -30.00 0.00 0.00\n1 ÜBERSCHRITTEN ! | -30.00|> 23.000 1.304\n"));
    EXPECT_THAT(list({{.normalForce = 150}, {.normalForce = 150, .momentY = 12.5F}}),
                testing::ContainsRegex("\n2\\* -?15.00 25.00 1.00 1.00 0.00\n1 \\| 2.00\\|< 2.675 0.748\n$"));
    EXPECT_THAT(list({}), EndsWith("[N/mm²]\n\n"));

    // A code that names no material is computed as concrete, but has no limit to be held against.
    SolidPart unnamed = beam;
    unnamed.unknownMaterial = "B35 ";
    EXPECT_THAT(stressList(Sxva_nor_list, loaded(solidInput({unnamed}), {{{.normalForce = -4500}}})),
                EndsWith(" -30.00 0.00 0.00\n1 | -30.00|\n"));
}

TEST_F(ResultLists, TensionBeyondItsLimitIsNamedThoughCompressionIsGreater) {
    // -6 ± 10 MN/m²: the extremes are both on top, and the bottom cracks.
    const SectionInput input = loaded(solidInput({beam}), {.loadCases = {{.normalForce = -900, .momentY = 125}}});
    for (const SectionInput& extent : {input, withEveryRow(input)})
        expectLines(stressList(Sxva_nor_list, extent),
                    {"-16.00|< 23.000 0.696\n", "ÜBERSCHRITTEN", "z = 25.00 cm\nσ = 4.00 MN/m², zul σ = 2.675 MN/m²"});

    const SectionInput shown = loaded(solidInput({beam}), {.loadCases = {{.normalForce = 300, .momentY = 125}}});
    EXPECT_THAT(stressList(Sxva_nor_list, withEveryRow(shown)), AllOf(HasSubstr("12.00|>"), Not(HasSubstr("ACHTUNG"))));
}

TEST_F(ResultLists, APointIsNumberedOnceWhateverItsCases) {
    const SectionInput input = withEveryRow(loaded(
        solidInput({beam, rectanglePart({}, 1, 1, Material::Tendon), rectanglePart({}, 1, 1, Material::Hole)}), {}));
    const auto in = [](PointState state, double sigma = 0) {
        return compute::PointStresses{.state = state, .sigma = sigma};
    };
    using enum PointState;
    const compute::StressResults stresses{
        {{.part = 0, .at = {0.01, 0.02}}, {.part = 0}, {.part = 1, .at = {0.03, 0.04}}, {.part = 2, .at = {0.05, 0}}},
        {{in(ExtremeNormal, -2300), in(Outline), in(ExtremeNormal, 21000), in(User)},
         {in(ExtremeNormal, -4600), in(ExtremeNormal), in(Outline), in(User)}}};
    EXPECT_THAT(stressList(Sxva_nor_list, input, {{.stresses = stresses}}),
                EndsWith("\n1 1* 1.00 2.00 0.00 0.00 0.00\n1 | -2.30|< 23.000 0.100\n"
                         "2 1.00 2.00 0.00 0.00 0.00\n| -4.60|< 23.000 0.200\n"
                         "2 2* 0.00 0.00 0.00 0.00 0.00\n1 | 0.00|< 2.675 0.000\n"
                         "3 1* 3.00 4.00 0.00 0.00 0.00\n2 | 21.00|< 210.000 0.100\n"
                         "4 1 5.00 0.00 0.00 0.00 0.00\n3 | 0.00|\n"
                         "2 0.00 0.00 0.00\n| 0.00|\n"));
}

TEST_F(ResultLists, ShearInConcreteIsCheckedByThePrincipalStresses) {
    // τ = 1.5·V/A = 4 and σ = -6 give σ1 = 2 and σ2 = -8; without σ the tension is too much.
    const StressInput stress{.loadCases = {{.normalForce = -900, .shearZ = 400}, {.shearZ = 400}},
                             .cutLines = {{.at = {0.15F, 0.25F}}}};
    SectionInput input = withEveryRow(loaded(solidInput({beam}), stress));
    input.options[RealWord::ConcreteTension] = 2500;
    EXPECT_THAT(stressList(Sxva_sch_list, input),
                EndsWith("\n1 1 0.00 0.00 0.00 4.00 2.00 < 2.500 0.800\n1 4.00 -6.00| -8.00|< 23.000 0.348\n"
                         "2 0.00 4.00 4.00 > 2.500 1.600\nÜBERSCHRITTEN ! 4.00 0.00| -4.00|< 23.000 0.174\n"));
}

TEST_F(ResultLists, ShearInSteelIsCheckedByTheComparisonStress) {
    // τ = 1.5·V/A = 100 and σ = 100 give σv = 200.
    SectionInput input = loaded(thinInput({samplePlate(0.3F, 0.01F, 'Z')}),
                                {.loadCases = {{.normalForce = 300, .shearZ = 200}}, .cutLines = {{}}});
    input.options[RealWord::SteelTension] = 160000;
    EXPECT_THAT(stressList(Sxva_sch_list, input),
                testing::ContainsRegex("\n1 0.00 0.00 0.00 -?100.00 0.00 0.000\n"
                                       "1 ÜBERSCHRITTEN ! -?100.00 100.00 200.00 > 160.000 1.250\n$"));
}

TEST_F(ResultLists, TheGreatestShearLiesOnTheSteelBesideAHole) {
    // TRAEGER with a second hole of 20 mm at the middle of its web, where the shear under Vz would be greatest.
    SectionInput input = sampleInput("TRAEGER");
    input.thin.rolledProfile.holes.push_back({.sideCode = 2, .position = 0, .size = 0.02F});
    input = loaded(input, {.loadCases = {{.shearZ = 100}}, .cutLines = {{.element = 1, .kind = CutKind::Search}}});
    std::smatch row;
    const std::string list = stressList(Sxva_sch_list, withEveryRow(input));
    ASSERT_TRUE(std::regex_search(list, row, std::regex(R"(\n1 1\* (\S+) (\S+) 0\.00 (\S+) )"))) << list;
    EXPECT_EQ(row[1], "-3.6") << "on the web's face";
    EXPECT_GE(std::abs(std::stod(row[2])), 10) << "z in mm, beside the hole";
    EXPECT_GT(std::stod(row[3]), 50) << "τ(Vz) in N/mm²";
}

TEST_F(ResultLists, ANotchedPlatesGreatestStressAndModuliAreThoseOfItsSteel) {
    // Mz = 10 kNm, points 11 mm apart; by hand from the net rectangles (σ in N/mm², W in cm³). A T of a flange
    // 200 × 20 mm and a web 200 × 15 mm below its middle, with a notch of 22 mm at the flange's tip at +y: the greatest
    // stress is at the other tip, Wz = Iz / 9.403 cm on the left and Iz / 8.397 cm on the right, where the notch
    // begins. An angle of two plates 100 × 10 mm, notched by 22 mm at the tip of its leg along y: the greatest stress
    // is where the notch begins, on the leg's inner face, and Wz on the right is Iz / 5.721 cm. The notch would give
    // 115.47 and 1201.22.
    const ThinElement tee[] = {drilled(samplePlate(0.2F, 0.02F, 'Y'), {{.position = 0.089F, .size = 0.022F}}),
                               samplePlate(0.2F, 0.015F, 'Z', 0, 0.11F)};
    const ThinElement angle[] = {
        drilled(samplePlate(0.1F, 0.01F, 'Y', 0.05F, 0.005F), {{.position = 0.039F, .size = 0.022F}}),
        samplePlate(0.09F, 0.01F, 'Z', 0.005F, 0.055F)};
    const struct {
        std::span<const ThinElement> elements;
        const char* moduli;
        const char* row; // of the greatest stress: σ(N), σ(My), σ(Mz), σ(B)
    } cases[] = {
        {tee, "Wz,l 102.656 cm3\nRand unten, rechts Wy,u 186.719 cm3 Wz,r 114.956 cm3\n",
         "\n1* -10.00 -3.71 0.00 0.00 -95.95 0.00\n"},
        {angle, "Wz,l 42.626 cm3\nRand unten, rechts Wy,u 24.315 cm3 Wz,r 15.486 cm3\n", " 0.00 0.00 823.07 0.00\n"},
    };
    for (const auto& c : cases) {
        const SectionInput input =
            loaded(thinInput({c.elements.begin(), c.elements.end()}), {.loadCases = {{.momentZ = 10}}}, 0.011F);
        EXPECT_THAT(valueList(input), HasSubstr(c.moduli));
        EXPECT_THAT(stressList(Sxva_nor_list, input), HasSubstr(c.row));
    }
}

TEST_F(ResultLists, TheGreatestShearOfASolidPartLiesBesideItsCavity) {
    // Vy = Vz = 1000 kN, a cut in the cavity 5 cm up and left of its centre, and a search over the concrete. The places
    // and values by hand, as in the computation's own test: τ(Vy), τ(Vz) and τ.
    struct Case {
        const char* name;
        std::vector<SolidPart> parts;
        float spacing;
        StoredPoint inCavity;
        std::regex greatest;
    };
    const SolidPart duct = rectanglePart({0.2F, 0.4F}, 0.2F, 0.2F, Material::Hole);
    const SolidPart ring{.shape = SolidShape::Ring, .insertion = {0.5F, 0.5F}, .dimensions = {1, 0.6F}};
    const Case cases[] = {
        {"duct",
         {rectanglePart({}, 0.6F, 1), duct},
         0.095F,
         {0.25F, 0.45F},
         std::regex(R"(\n2 1\* -?15\.00 0\.00 -?1\.89 -?3\.71 .*\n1 \D*4\.16 )")},
        {"ring",
         {ring},
         0.12F,
         {0.45F, 0.45F},
         std::regex(R"(\n2 1\* (-?30\.00 0\.00 -?1\.25 -?3\.82|0\.00 -?30\.00 -?3\.82 -?1\.25) .*\n1 \D*4\.02 )")},
    };
    for (const Case& c : cases) {
        const SectionInput input = loaded(solidInput(c.parts),
                                          {.loadCases = {{.shearY = 1000, .shearZ = 1000}},
                                           .cutLines = {{.at = c.inCavity}, {.kind = CutKind::Search}}},
                                          c.spacing);
        const std::string shear = stressList(Sxva_sch_list, withEveryRow(input));
        EXPECT_TRUE(std::regex_search(shear, c.greatest)) << c.name << shear;
        EXPECT_THAT(shear, HasSubstr("\n1 1 -5.00 -5.00 0.00 0.00 0.00 < 2.675 0.000\n1 0.00 0.00| 0.00|< "))
            << c.name << ": the cut in the cavity";
    }
}

} // namespace
} // namespace vx::test
