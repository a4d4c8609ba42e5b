// Looking up usable families and their profiles.
#include "section/profiles/directory.h"

#include <algorithm>

namespace vx {

// Copies the library's families of rolled kinds, each with the record number of its header, so
// that lookups no longer need the library. A family's number is its place in this list plus 1, so
// a family that is left out shifts the numbers of those after it. Lookups by name and the default
// choice both end in the choice by place, which builds the result.
ProfileDirectory::ProfileDirectory(const ProfileLibrary& library) {
    for (std::size_t i = 0; i < library.families.size(); ++i)
        if (isRolled(library.families[i].header.words.kind))
            entries_.push_back({library.families[i], library.headerRecord(i)});
}

const ProfileFamily* ProfileDirectory::family(int number) const {
    return number >= 1 && number <= familyCount() ? &entries_[number - 1].family : nullptr;
}

int ProfileDirectory::familyNumberOf(const ChosenProfile& profile, int storedNumber) const {
    const auto bearsName = [&](int number) {
        // The null test comes first because a stored number may lie outside this directory.
        return family(number) && family(number)->header.name == profile.family.name;
    };
    if (bearsName(storedNumber))
        return storedNumber;
    // If several families bear the name, the lowest number wins.
    for (int number = 1; number <= familyCount(); ++number)
        if (bearsName(number))
            return number;
    return 0;
}

std::optional<ProfileChoice> ProfileDirectory::choose(int familyNumber, std::size_t place) const {
    const ProfileFamily* found = family(familyNumber);
    if (!found || place >= found->profiles.size())
        return std::nullopt;
    // Profiles follow their header record directly: with the header in record 4, place 2 is record
    // 4 + 1 + 2 = 7.
    return ProfileChoice{familyNumber, entries_[familyNumber - 1].headerRecord + 1 + static_cast<int>(place),
                         Pr_tmp_fromLibrary(found->header, found->profiles[place])};
}

std::optional<ProfileChoice> ProfileDirectory::choose(int familyNumber, const ProfileName& name) const {
    const ProfileFamily* found = family(familyNumber);
    if (!found)
        return std::nullopt;
    const auto match = std::ranges::find(found->profiles, name, &Profile::name);
    // For an unknown name the place equals the number of profiles, which the other overload turns
    // down with nullopt.
    return choose(familyNumber, static_cast<std::size_t>(match - found->profiles.begin()));
}

std::optional<ProfileChoice> ProfileDirectory::defaultChoice() const {
    std::optional<ProfileChoice> choice = choose(1, std::size_t{1});
    // Reached when the first family has fewer than two profiles; families without profiles are
    // passed over.
    for (int number = 1; !choice && number <= familyCount(); ++number)
        choice = choose(number, std::size_t{0});
    return choice;
}

} // namespace vx
