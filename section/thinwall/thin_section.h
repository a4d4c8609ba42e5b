// A thin-walled steel section (`quer_dun`): one rolled profile, welded plates, or rows of both.
// Lengths are metres and angles degrees, in the single precision of the input record.
#pragma once

#include "section/geometry/length_unit.h"
#include "section/profiles/contour.h"
#include "section/profiles/directory.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vx {

/// The letters are stored, and shown on the kind buttons.
enum class ThinKind : char { Rolled = 'W', Plates = 'S', Rows = 'G' };

/// A hole through one wall of an element.
struct ThinHole {
    std::int32_t sideCode = 0; ///< the wall of a profile, 1 to 4; not used for a plate
    float position = 0;        ///< of the centre along that wall; round tube: degrees from +y towards +z
    float size = 0;            ///< diameter, or length along a plate's width

    bool operator==(const ThinHole&) const = default;
};

/// A plate or a rolled profile with its place in the section.
struct ThinElement {
    static constexpr std::size_t maxHoles = 6;

    bool rolled = false;          ///< which of the two it is; a row keeps the other's data for a change back
    std::int32_t familyIndex = 0; ///< the profile's family in the `ProfileDirectory`
    ProfileName elementName;
    float plateWidth = 0;
    float plateThickness = 0;
    float posY = 0; ///< of the centroid
    float posZ = 0;
    float angle = 0; ///< a plate knows only 0 (width along y) and 90
    std::vector<ThinHole> holes;
    ChosenProfile profile;

    /// The stored and computed kind: 0 for a plate, else the profile's shape kind with its family's sign.
    std::int32_t elementKind() const;
    /// Whether a plate's width runs along y.
    bool liesAlongY() const;
    /// A plate's orientation as shown: 'Y' or 'Z'.
    char orientationLetter() const { return liesAlongY() ? 'Y' : 'Z'; }
    /// A row's kind as shown: 'W' for a rolled profile, 'B' for a plate.
    char kindLetter() const { return rolled ? 'W' : 'B'; }
    /// Position and turn about the centroid.
    Placement placement() const;
    /// The outline for geometric tests, without holes.
    Outline outline() const;
    /// Whether `point` lies on the element's steel as it is drawn, fillets and rounded corners true to their arcs and
    /// holes aside, or within `contactTolerance` of it.
    bool holds(Point point) const;

    /// Changes between plate and profile. Angle and holes of the one mean nothing to the other, and are reset.
    void setRolled(bool isRolled);
    /// Makes this a rolled element of that profile. Another family also resets the angle and the holes.
    void take(const ProfileChoice& choice);

    bool operator==(const ThinElement&) const = default;
};

using SectionName = FixedText<16>;

/// The input of all three kinds is kept side by side, so that trying another kind loses nothing.
struct ThinSection {
    static constexpr std::size_t maxPlates = 12;
    static constexpr std::size_t maxRows = 20;

    ThinKind kind = ThinKind::Rolled;
    SectionName sectionNameW; ///< the profile's name
    SectionName sectionNameS;
    SectionName sectionNameG;
    std::int32_t libraryRecord = 0; ///< of the profile taken last
    float sectionWidth = 0;         ///< overall extents, set by the input program
    float sectionHeight = 0;
    /// Kind W; without a library it is a blank profile, which the checks refuse.
    ThinElement rolledProfile{.rolled = true, .familyIndex = 1};
    std::vector<ThinElement> plates; ///< kind S
    std::vector<ThinElement> rows;   ///< kind G
    ElementDisplay display;

    /// The elements and the name of the chosen kind.
    std::span<const ThinElement> elements() const;
    const SectionName& name() const;
    /// 1 for mm, 2 for cm, 3 for m: which of its three lines for the units a mask shows.
    int unitNumber() const { return std::clamp(display.decimals, 1, 3); }

    bool operator==(const ThinSection&) const = default;
};

/// A rolled element of the directory's default profile; its profile is blank when there is none.
ThinElement defaultRolledElement(const ProfileDirectory& directory);

/// Empties the section to kind W with the default profile. Display, extents and library record stay.
void resetThinSection(ThinSection& section, const ProfileDirectory& directory);

/// The centroid of the gross areas, which the pictures mark; holes are not deducted. The origin when
/// there is no area. Serves for kinds S (`Dun_sspu`) and G alike.
Point Dun_vspu(std::span<const ThinElement> elements);

/// The rectangle that an element covers, in section coordinates. For a profile it encloses the turned
/// rectangle of its overall width and height.
Box Dun_stes_extents(const ThinElement& element);

/// The room that a section takes in its picture.
struct ThinExtents {
    Box box;               ///< in section coordinates; never flat
    bool drawable = false; ///< false when there is nothing of any width
};

ThinExtents Dun_vzei_extents(std::span<const ThinElement> elements);

} // namespace vx
