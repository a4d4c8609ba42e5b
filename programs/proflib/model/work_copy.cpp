// Loading, changing and writing back the profile library.
#include "programs/proflib/model/work_copy.h"

#include "base/code_page.h"
#include "platform/os/files.h"
#include "programs/proflib/model/values.h"

#include <cmath>
#include <stdexcept>

namespace vx {
namespace {

// In the mirror each family has a block of records of its own, with one unused record between two blocks.
constexpr std::size_t recordsBeforeBlocks = 5;
constexpr std::size_t recordsPerBlock = ProfileFamily::maxProfiles + 1;

// Guards rules that callers must check beforehand; a breach is a mistake in the program, not in
// the user's input.
void require(bool condition) {
    if (!condition)
        throw std::logic_error("a change that the work copy does not allow");
}

// A finite stored value can still overflow in the editor's units: 1e30 in V22 times 1e12 exceeds
// single precision. `Lesebib_splitValue` relies on finite values.
void checkShownValues(const Profile& profile) {
    for (int number = 1; number <= ProfileValues::count; ++number)
        if (!std::isfinite(shownValue(profile.values, number)))
            throw DataError("Wert " + std::to_string(number) + " des Profils \"" + fromDos(profile.name.trimmed()) +
                            "\" ist zu groß");
}

template <class Item, class NameOf>
std::optional<std::size_t> placeOf(const std::vector<Item>& items, std::string_view name, NameOf nameOf) {
    // With equal names the first place wins.
    const auto found = std::ranges::find_if(items, [&](const Item& item) { return nameOf(item) == name; });
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

} // namespace

ProfileLibrary readEditableLibrary() {
    return os::parseFile(profileLibraryFile, [](std::string_view bytes) {
        ProfileLibrary library = parseProfileLibrary(bytes);
        for (const ProfileFamily& family : library.families)
            std::ranges::for_each(family.profiles, checkShownValues);
        return library;
    });
}

std::optional<std::size_t> findFamily(const ProfileLibrary& library, const FamilyName& name) {
    return placeOf(library.families, name, [](const ProfileFamily& family) { return family.header.name; });
}

std::optional<std::size_t> findProfile(const ProfileFamily& family, const ProfileName& name) {
    return placeOf(family.profiles, name, [](const Profile& profile) { return profile.name; });
}

WorkCopy WorkCopy::Lesebib_load() {
    WorkCopy copy(readEditableLibrary());
    // Unlike in `updateMirror`, a failure to write is not caught here, so loading fails with it.
    os::writeFile(workCopyFile, copy.mirrorBytes());
    return copy;
}

// Writes a filtered copy and leaves `library_` alone, so incomplete profiles stay open for editing
// after a save. Standard families go out unchanged; in the others `writtenBack` decides for each
// profile.
void WorkCopy::Schrbib() {
    ProfileLibrary packed = library_;
    for (std::size_t place = 0; place < packed.families.size(); ++place) {
        if (isStandard(place))
            continue;
        std::vector<Profile> written;
        for (const Profile& profile : library_.families[place].profiles)
            if (std::optional<Profile> kept = writtenBack(place, profile))
                written.push_back(std::move(*kept));
        packed.families[place].profiles = std::move(written);
    }
    os::replaceFile(profileLibraryFile, writeProfileLibrary(packed));
    // Follows the replacement of the file: if that throws, `stored_` still describes what was last
    // written.
    stored_ = std::move(packed);
}

// The pointer leads into `library_`; adding or removing a family can invalidate it.
const ProfileFamily* WorkCopy::family() const {
    return family_ ? &library_.families.at(*family_) : nullptr;
}

const Profile* WorkCopy::profile() const {
    return family_ && profile_ ? &family()->profiles.at(*profile_) : nullptr;
}

bool WorkCopy::hasRoomForProfile() const {
    return family_ && family()->profiles.size() < ProfileFamily::maxProfiles;
}

std::optional<int> WorkCopy::missingValue() const {
    if (!profile() || inStandardFamily())
        return std::nullopt;
    return firstMissingValue(profile()->values, family()->header.words.kind);
}

std::optional<int> WorkCopy::missingValueAtWriteBack() const {
    // An empty result of `writtenBack` is unequal to any profile, so a new, incomplete profile is
    // reported. One that was already incomplete when stored and has not changed is written as it
    // is, and nothing is reported.
    if (!profile() || inStandardFamily() || writtenBack(*family_, *profile()) == *profile())
        return std::nullopt;
    return missingValue();
}

void WorkCopy::chooseFamily(std::size_t place) {
    // The profile's place has a meaning only within its family. With no family chosen yet the
    // comparison also counts as different.
    if (family_ != place)
        profile_.reset();
    family_ = place;
}

void WorkCopy::addFamily(const FamilyName& name) {
    require(hasRoomForFamily());
    // Appending keeps the places of the other families, and the new one becomes the current
    // family.
    library_.families.push_back({{name, {}}, {}});
    chooseFamily(library_.families.size() - 1);
}

void WorkCopy::removeFamily() {
    require(family_ && !inStandardFamily());
    // Forgotten in the stored state too; otherwise `writtenBack` could bring old profiles back
    // into a new family of the same name. The search goes by name because places in the two
    // libraries can differ.
    if (const std::optional<std::size_t> stored = findFamily(stored_, family()->header.name))
        stored_.families.erase(stored_.families.begin() + std::ptrdiff_t(*stored));
    library_.families.erase(library_.families.begin() + std::ptrdiff_t(*family_));
    // Reset after the erasures, which still need the place and the name.
    family_.reset();
    profile_.reset();
    updateMirror();
}

void WorkCopy::insertProfile(const ProfileName& name, std::optional<std::size_t> place) {
    std::vector<Profile>& profiles = userFamily().profiles;
    // An empty `place` compares less than any number and so passes; it means the end of the list,
    // as does a place equal to the size.
    require(hasRoomForProfile() && place <= profiles.size());
    // The inserted profile becomes the current one, with default values until some are saved.
    profile_ = place.value_or(profiles.size());
    profiles.insert(profiles.begin() + std::ptrdiff_t(*profile_), {name, {}});
    updateMirror();
}

void WorkCopy::Stkata_saveProfile(const ProfileValues& values) {
    require(profile() != nullptr);
    userFamily().profiles[*profile_].values = values;
    updateMirror();
}

void WorkCopy::removeProfile() {
    require(profile() != nullptr);
    std::vector<Profile>& profiles = userFamily().profiles;
    // Removed by name from the stored state as well, so that a later profile of that name does not
    // fall back on the old values. This must precede the erasure below, because the comparison
    // reads the name of the current profile.
    if (const std::optional<std::size_t> stored = findFamily(stored_, family()->header.name))
        std::erase_if(stored_.families[*stored].profiles,
                      [&](const Profile& removed) { return removed.name == profile()->name; });
    profiles.erase(profiles.begin() + std::ptrdiff_t(*profile_));
    profile_.reset();
    updateMirror();
}

// Standard families occupy the first places of the library.
bool WorkCopy::isStandard(std::size_t place) const {
    return place < library_.standardFamilies();
}

// Looks up by name and gives null when either name is unknown. The pointer holds until `stored_`
// changes.
const Profile* WorkCopy::storedProfile(const FamilyName& family, const ProfileName& name) const {
    const std::optional<std::size_t> familyPlace = findFamily(stored_, family);
    if (!familyPlace)
        return nullptr;
    const ProfileFamily& stored = stored_.families[*familyPlace];
    const std::optional<std::size_t> profilePlace = findProfile(stored, name);
    return profilePlace ? &stored.profiles[*profilePlace] : nullptr;
}

std::optional<Profile> WorkCopy::writtenBack(std::size_t place, const Profile& profile) const {
    const FamilyHeader& family = library_.families.at(place).header;
    const Profile* stored = storedProfile(family.name, profile.name);
    // An unchanged profile is kept even if incomplete, and so is a complete one. A changed profile
    // with a gap falls back to its stored state, and a new one with a gap is left out.
    if ((stored && *stored == profile) || !firstMissingValue(profile.values, family.words.kind))
        return profile;
    return stored ? std::optional(*stored) : std::nullopt;
}

// The way to a family for changing its profiles; it throws when none is chosen or the family is a
// standard one.
ProfileFamily& WorkCopy::userFamily() {
    require(family_ && !inStandardFamily());
    return library_.families.at(*family_);
}

std::string WorkCopy::mirrorBytes() const {
    ByteWriter out;
    std::size_t recordsBefore = recordsBeforeBlocks;
    for (const ProfileFamily& family : library_.families) {
        // The family at place 2 starts at record 5 + 2 * `recordsPerBlock`, however few profiles
        // precede it; the gap is filled up first.
        out.fillTo(recordsBefore * ProfileLibrary::recordLength);
        for (const Profile& profile : family.profiles)
            writeProfile(out, profile);
        recordsBefore += recordsPerBlock;
    }
    return out.bytes();
}

// Called after changes to profiles and after a family's removal. Errors other than `os::FileError`
// still reach the caller.
void WorkCopy::updateMirror() const {
    try {
        os::writeFile(workCopyFile, mirrorBytes());
    } catch (const os::FileError&) {
        // Nothing reads the mirror, and a full disk must not cost the user the changes made so far.
    }
}

} // namespace vx
