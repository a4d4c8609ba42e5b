// The sample positions, as the input masks would leave them. Lengths are metres, forces kN.
#include "programs/input/samples/sample_positions.h"

#include "base/code_page.h"
#include "base/error.h"

namespace vx {
namespace {

// Builds four complete inputs in code, one function for each, and pairs them with names and
// descriptions. Each builder starts from `newInput`, which sets the unit and resets the
// thin-walled section, and then fills in its own section, options and stresses. The thin-walled
// ones end with `withExtents`, which measures the finished elements; the solid one notes its box
// itself. Profiles are looked up by name, and a missing one ends the whole list with an `Error`.
ProfileChoice profileNamed(const ProfileDirectory& directory, const std::string& name) {
    // Families are numbered from 1, and the first one that knows the name wins.
    for (int family = 1; family <= directory.familyCount(); ++family)
        if (const std::optional<ProfileChoice> choice = directory.choose(family, ProfileName(name)))
            return *choice;
    throw Error("Das Profil " + name + " fehlt in der Profilbibliothek.");
}

// The element is taken by value, so one profile can be placed several times from the same source.
ThinElement placed(ThinElement element, StoredPoint centroid, float angle) {
    element.posY = centroid.y;
    element.posZ = centroid.z;
    element.angle = angle;
    return element;
}

ThinElement rolled(const ProfileChoice& choice) {
    ThinElement element;
    element.take(choice);
    return element;
}

ThinElement plate(float width, float thickness) {
    ThinElement element;
    element.plateWidth = width;
    element.plateThickness = thickness;
    return element;
}

SectionInput newInput(const ProfileDirectory& directory, LengthUnit unit) {
    SectionInput input;
    input.setLengthUnit(unit);
    resetThinSection(input.thin, directory);
    return input;
}

// This has to be the last step of a builder: the extents come from the elements, and one added
// later would not be counted.
SectionInput withExtents(SectionInput input) {
    input.noteExtents(Dun_vzei_extents(input.thin.elements()).box);
    return input;
}

void switchEverythingOn(InputOptions& options) {
    using enum Option;
    for (const Option word : {Stresses, CutLineTables, NormalStressPictures, ShearStressPictures, Explanations,
                              ExtraTables, SectionPictures})
        options.set(word, true);
    // This word takes a number, so it is set apart from the switches above.
    options[StressListExtent] = 2;
}

SectionInput rolledBeam(const ProfileDirectory& directory) {
    SectionInput input = newInput(directory, LengthUnit::Millimetre);
    const ProfileChoice choice = profileNamed(directory, "IPE300");
    ThinSection& thin = input.thin;
    // `thin.kind` is not set here, so the beam keeps the kind that `newInput` leaves.
    thin.rolledProfile = rolled(choice);
    // The size 0.017 m is the 17 mm hole of the description.
    thin.rolledProfile.holes = {{.sideCode = 3, .position = 0.04F, .size = 0.017F}};
    thin.sectionNameW = choice.profile.name;
    thin.libraryRecord = choice.libraryRecord;
    return withExtents(input);
}

SectionInput weldedChannel(const ProfileDirectory& directory) {
    SectionInput input = newInput(directory, LengthUnit::Millimetre);
    input.thin.kind = ThinKind::Plates;
    input.thin.sectionNameS = "U 300 x 105";
    // The web is turned by 90 degrees and reaches from z = -0.15 to 0.15. The flanges are centred
    // at 0.144, so half their thickness of 0.012 brings the outer faces to 0.15. In y they run
    // from 0.055 - 0.05 = 0.005, the face of the web, to 0.105.
    input.thin.plates = {placed(plate(0.3F, 0.01F), {0, 0}, 90), placed(plate(0.1F, 0.012F), {0.055F, -0.144F}, 0),
                         placed(plate(0.1F, 0.012F), {0.055F, 0.144F}, 0)};
    switchEverythingOn(input.options);
    // Members not named stay 0. In the second case 0.3 of the torsion of 0.5 is St. Venant
    // torsion, which leaves 0.2 for warping. The first number of a point is its plate, counted
    // from 1 in the order above, so reordering the plates means renumbering points and cut lines.
    input.stress = {.loadCases = {{.normalForce = -120, .shearZ = 80, .momentY = 60},
                                  {.shearY = 10,
                                   .shearZ = 50,
                                   .momentY = 35,
                                   .momentZ = 2,
                                   .bimoment = 0.15F,
                                   .torsion = 0.5F,
                                   .stVenantTorsion = 0.3F}},
                    .points = {{2, {0.105F, -0.15F}}, {3, {0.105F, 0.15F}}, {1, {-0.005F, 0.15F}}},
                    .cutLines = {{.element = 1, .at = {0, 0}}, {.element = 2, .kind = CutKind::Search}}};
    return withExtents(input);
}

SectionInput craneGirder(const ProfileDirectory& directory) {
    constexpr float halfSize = 0.15F; // of the girder, both ways
    SectionInput input = newInput(directory, LengthUnit::Millimetre);
    const ProfileChoice girder = profileNamed(directory, "HEB300");
    const ProfileChoice angle = profileNamed(directory, "L100x100x10");
    // The legs are equal, so this one distance from heel to centroid serves for both y and z.
    const float heel = angle.profile.values.ys;
    input.thin.kind = ThinKind::Rows;
    input.thin.sectionNameG = "HEB300 + 2 L100";
    // The library record kept is the angle's, not the girder's.
    input.thin.libraryRecord = angle.libraryRecord;
    // The girder stays at the origin. The plate, 0.02 thick, is centred at -0.15 - 0.01 = -0.16
    // and so rests on the upper flange. The angles sit left and right of that flange, their heels
    // level with its top edge.
    input.thin.rows = {rolled(girder), placed(plate(0.26F, 0.02F), {0, -halfSize - 0.01F}, 0),
                       placed(rolled(angle), {halfSize + heel, heel - halfSize}, 90),
                       placed(rolled(angle), {-halfSize - heel, heel - halfSize}, 180)};
    return withExtents(input);
}

SectionInput teeBeam(const ProfileDirectory& directory) {
    constexpr float height = 0.8F;
    constexpr float slabWidth = 1.5F;
    constexpr float barLevel = 0.74F;
    SectionInput input = newInput(directory, LengthUnit::Centimetre);
    InputOptions& options = input.options;
    // This must come before `noteExtents`, which would otherwise store the extents in the
    // thin-walled section too.
    options.setSolid(true);
    input.solid.name = "PB 150/30/80";
    options.set(Option::NameEntered, true);
    input.solid.parts = {{.shape = SolidShape::TeeTop, .dimensions = {height, 0.3F, 0.18F, slabWidth}}};
    // The bars lie 0.09 apart around the middle of the slab, 1.5 / 2 = 0.75, and 0.06 above the
    // lower edge. They become parts 2 to 4, since the concrete is part 1.
    for (const float y : {0.66F, 0.75F, 0.84F})
        input.solid.parts.push_back({.shape = SolidShape::Circle,
                                     .insertion = {y, barLevel},
                                     .material = Material::Reinforcement,
                                     .dimensions = {0.028F}});
    // The bars lie inside the tee, so its box is that of the section. The reference length becomes
    // 1.5 / 10 = 0.15.
    input.noteExtents({{0, 0}, {slabWidth, height}});

    switchEverythingOn(options);
    options[Option::ValueListChoice] = 2;
    options.set(Option::ConcreteValueList, true);
    options.set(Option::SteelValueList, true);
    // The third point belongs to part 3, the middle bar. The second cut line lies beside the web,
    // halfway down the slab of 0.18.
    input.stress = {.loadCases = {{.shearZ = 90, .momentY = 110}, {.normalForce = -800, .shearZ = 160, .momentY = 240}},
                    .points = {{1, {0.75F, 0}}, {1, {0.75F, height}}, {3, {0.75F, barLevel}}},
                    .cutLines = {{.element = 1, .at = {0.75F, 0.25F}}, {.element = 1, .at = {0.55F, 0.09F}}}};
    return input;
}

} // namespace

std::vector<SamplePosition> samplePositions(const ProfileDirectory& directory) {
    return {{"TRAEGER",
             {toDos("Deckenträger IPE 300 mit einem Schraubenloch d = 17 mm"), "im unteren Flansch."},
             rolledBeam(directory)},
            {"BLECH",
             {toDos("Geschweißtes U-Profil: Steg 300 x 10, Flansche 100 x 12."),
              toDos("Spannungen aus Biegung, Querkraft und Wölbkrafttorsion.")},
             weldedChannel(directory)},
            {"KRANBAHN",
             {toDos("Kranbahnträger HEB 300. Der Obergurt ist mit einer Lamelle"),
              toDos("260 x 20 und zwei Winkeln L 100 x 10 verstärkt.")},
             craneGirder(directory)},
            {"PLATTENBALKEN",
             {toDos("Plattenbalken aus B 35, unten drei Stäbe d = 28 mm."), "Spannungen im ungerissenen Zustand."},
             teeBeam(directory)}};
}

} // namespace vx
