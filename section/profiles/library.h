// The steel profile library `qwerte_n.bib` and its one codec; see docs/formats/profile_library.md.
#pragma once

#include "section/profiles/profile.h"

#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// Read it with `os::parseFile(profileLibraryFile, parseProfileLibrary)`.
constexpr std::string_view profileLibraryFile = "qwerte_n.bib";

/// A series of profiles of one shape kind, such as "HEA".
struct ProfileFamily {
    static constexpr std::size_t maxProfiles = 100;

    FamilyHeader header;
    std::vector<Profile> profiles;

    bool operator==(const ProfileFamily&) const = default;
};

/// The whole library. Positions store family numbers, so the order of the families matters.
struct ProfileLibrary {
    static constexpr std::size_t maxFamilies = 50;
    static constexpr std::size_t recordLength = 128;

    std::vector<ProfileFamily> families;
    std::int16_t spareWord = 0;                   ///< word 37 of the directory, carried along
    std::int16_t standardCount = 0;               ///< NPROT as stored: the families after these are the user's
    std::int16_t recordLengthWord = recordLength; ///< word 39, carried along

    /// How many families are standard ones: NPROT, or 21 when that is not 1 to 50.
    std::size_t standardFamilies() const;
    /// Record number of a family's header in the packed file; its profiles follow.
    int headerRecord(std::size_t familyIndex) const;

    bool operator==(const ProfileLibrary&) const = default;
};

/// Throws `DataError` when the directory does not fit the bytes or a value is not a number.
ProfileLibrary parseProfileLibrary(std::string_view bytes);

/// The packed file. Throws `DataError` when there are too many families or profiles.
std::string writeProfileLibrary(const ProfileLibrary& library);

} // namespace vx
