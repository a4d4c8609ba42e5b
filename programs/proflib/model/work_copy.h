// The profile library while it is edited, with the current family and profile. It knows no screen.
#pragma once

#include "section/profiles/library.h"

#include <optional>
#include <string_view>

namespace vx {

/// Mirrors the profiles while the editor runs; see docs/formats/profile_library.md.
constexpr std::string_view workCopyFile = "QWERTE.TMP";

/// The library file, for the editor. Throws `os::FileError`, also for a value too large for the editor's units.
ProfileLibrary readEditableLibrary();

/// Places count from 0.
std::optional<std::size_t> findFamily(const ProfileLibrary& library, const FamilyName& name);
std::optional<std::size_t> findProfile(const ProfileFamily& family, const ProfileName& name);

/// Every change goes straight into the copy, so there is no edit that a write-back could miss. The values stay in the
/// file's units: what the user leaves alone is written back bit for bit.
///
/// The changes refuse to touch a standard family, or to work without their family or profile: that is a fault of the
/// caller, and throws `std::logic_error`.
class WorkCopy {
public:
    /// Loads the library file, with no family current. Throws `os::FileError`.
    static WorkCopy Lesebib_load();

    /// Replaces the library file. A profile that the user has entered or changed, and left without a value that its
    /// kind requires, is written as the file held it before, or not at all; it stays in the copy. The file keeps every
    /// other profile. Throws `os::FileError`, and then the file is as it was.
    void Schrbib();

    const ProfileLibrary& library() const { return library_; }
    bool hasRoomForFamily() const { return library_.families.size() < ProfileLibrary::maxFamilies; }

    /// The current family and profile; null when there is none.
    const ProfileFamily* family() const;
    const Profile* profile() const;
    /// Both are false when no family is current.
    bool inStandardFamily() const { return family_ && isStandard(*family_); }
    bool hasRoomForProfile() const;
    /// The first required value that the current profile lacks. A standard profile is complete as it is.
    std::optional<int> missingValue() const;
    /// The same, when it keeps the write-back from taking the current profile as it is now; not for one that the
    /// user has not changed.
    std::optional<int> missingValueAtWriteBack() const;

    /// Another family than the current one leaves no profile current.
    void chooseFamily(std::size_t place);
    void chooseProfile(std::optional<std::size_t> place) { profile_ = place; }

    /// Appends an empty family and makes it current.
    void addFamily(const FamilyName& name);
    /// The words of the current family, to be changed.
    FamilyWords& familyWords() { return userFamily().header.words; }
    void removeFamily();

    /// Puts a profile without values in front of the one at `place`, or at the end, and makes it current.
    void insertProfile(const ProfileName& name, std::optional<std::size_t> place = std::nullopt);
    /// Gives the current profile these values.
    void Stkata_saveProfile(const ProfileValues& values);
    void removeProfile();

private:
    explicit WorkCopy(ProfileLibrary library) : library_(library), stored_(std::move(library)) {}

    bool isStandard(std::size_t place) const;
    /// The profile of that name in the family of that name, as the file holds it.
    const Profile* storedProfile(const FamilyName& family, const ProfileName& name) const;
    /// What the write-back makes of a profile of the user's family at `place`.
    std::optional<Profile> writtenBack(std::size_t place, const Profile& profile) const;
    ProfileFamily& userFamily();
    std::string mirrorBytes() const;
    void updateMirror() const;

    ProfileLibrary library_;
    /// What a write-back may fall back to: the library as it was last read from the file or written to it, less the
    /// families and profiles that the user has removed since.
    ProfileLibrary stored_;
    std::optional<std::size_t> family_;
    std::optional<std::size_t> profile_;
};

} // namespace vx
