// The families of the profile library that a section can use, numbered from 1 without gaps.
#pragma once

#include "section/profiles/library.h"

#include <optional>

namespace vx {

/// A profile as the input windows take it from the directory.
struct ProfileChoice {
    int familyNumber = 0;  ///< in the directory, from 1
    int libraryRecord = 0; ///< in the library file
    ChosenProfile profile;
};

/// The library's families of a rolled shape kind (`prnam`).
class ProfileDirectory {
public:
    ProfileDirectory() = default;
    explicit ProfileDirectory(const ProfileLibrary& library);

    int familyCount() const { return static_cast<int>(entries_.size()); }

    /// The family with this number; null when there is none, as for a number stored with another library.
    const ProfileFamily* family(int number) const;

    /// The number of the family a stored profile came from: `storedNumber` while that still bears the
    /// family's name, else that of the family which does now, else 0.
    int familyNumberOf(const ChosenProfile& profile, int storedNumber) const;

    /// A family's profile by its place (from 0) or by its name, if there is one.
    std::optional<ProfileChoice> choose(int familyNumber, std::size_t place) const;
    std::optional<ProfileChoice> choose(int familyNumber, const ProfileName& name) const;

    /// What a new section starts with: the first family's second profile, else the first profile there is.
    std::optional<ProfileChoice> defaultChoice() const;

private:
    struct Entry {
        ProfileFamily family;
        int headerRecord = 0;
    };
    std::vector<Entry> entries_;
};

} // namespace vx
