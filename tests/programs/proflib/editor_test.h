// The fixture of the tests that run the whole editor.
#pragma once

#include "platform/os/files.h"
#include "programs/proflib/editor_program.h"
#include "programs/proflib/model/work_copy.h"
#include "tests/support/installation/installation.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gmock/gmock.h>

namespace vx::test {

/// An installation whose library has the sample families as its standard ones, and the user's family "Eigene" of I
/// profiles with A, B and C. Their values are 0.01, 0.02 and 0.03 throughout.
struct EditorTest : testing::Test, Installation {
    EditorTest() {
        library.standardCount = static_cast<std::int16_t>(library.families.size());
        library.families.push_back(
            {{"Eigene", {.kind = ShapeKind::I}},
             {{"A", completeValues(0.01F)}, {"B", completeValues(0.02F)}, {"C", completeValues(0.03F)}}});
    }

    /// Installs `library` and runs the editor on it, as the input program starts it.
    ProgramRun edit() {
        os::writeFile(profileLibraryFile, writeProfileLibrary(library));
        return run(Stkat, {"sxv1.exe"});
    }

    /// The keys that lead from the main screen to a family's profile list, and on to a profile's values.
    window::ScriptedBackend& openFamily(const std::string& family) {
        return user.keys("{Alt+r}" + family + "{Enter}{Enter}");
    }
    window::ScriptedBackend& open(const std::string& family, const std::string& profile) {
        return openFamily(family).keys(profile + "{Enter}{Enter}");
    }
    /// A message with this text appears, and is closed.
    window::ScriptedBackend& refusedWith(std::string_view text) { return user.expect(text).keys("{Enter}"); }

    ProfileFamily& own() { return library.families.back(); }
    static ProfileFamily storedOwn() { return readEditableLibrary().families.back(); }

    ProfileLibrary library = sampleLibrary();
};

/// From any field of the main screen: save and leave.
constexpr const char* saveAndLeave = "{PgDn}{PgDn}";

} // namespace vx::test
