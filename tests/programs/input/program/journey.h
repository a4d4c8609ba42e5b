// The fixture of the journeys through `sxv1`, in an installation whose project is empty.
#pragma once

#include "platform/os/files.h"
#include "programs/input/input_program.h"
#include "programs/input/record/input_record.h"
#include "tests/support/installation/installation.h"
#include "tests/support/samples/samples.h"

#include <gmock/gmock.h>

namespace vx::test {

/// From a field to the page button, and on.
constexpr const char* leaveFields = "{PgDn}{PgDn}";

struct Journey : testing::Test {
    /// From the start mask to the first mask of a new position.
    window::ScriptedBackend& create(const std::string& name) {
        return user.keys("1" + name + "{Enter}{Enter}").keys(leaveFields).expect("Art des Querschnitts");
    }
    /// From the start mask to the chooser.
    window::ScriptedBackend& change(const std::string& name) {
        return user.keys("2" + name + "{Enter}").keys(leaveFields).keys(leaveFields).expect("Position ändern");
    }
    /// Confirms each value with Enter.
    window::ScriptedBackend& fill(std::initializer_list<std::string> values) {
        for (const std::string& value : values)
            user.type(value).keys("{Enter}");
        return user;
    }
    window::ScriptedBackend& told(std::string_view message) { return user.expect(message).keys("{Enter}"); }

    /// Leaves the start mask after the steps so far, and plays them.
    void play() {
        user.expect("Was möchten Sie tun").keys("{Esc}");
        EXPECT_EQ(office.run(Sxv1).status, 0);
    }

    void add(const std::string& name, const SectionInput& input) { office.addPosition(name, writeInputRecord(input)); }
    std::string inputFile(int number = 1) const { return office.positionFile(number, fileKind::input); }
    SectionInput stored(int number = 1) const { return parseInputRecord(os::readFile(inputFile(number))); }
    bool isTemporary(std::string_view name) const { return office.project().Possr(name).value().isTemporary(); }

    Installation office;
    window::ScriptedBackend& user = office.user;
};

} // namespace vx::test
