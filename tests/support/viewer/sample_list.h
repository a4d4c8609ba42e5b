// An installation with lists for the viewer.
#pragma once

#include "framework/print/print_stream.h"
#include "tests/support/sandbox.h"

#include <string>

namespace vx::test {

/// The shipped data, and the project "Halle Süd" in C:\VESTRIX\W1\ with the positions "P1" and "T 2/a".
class ListSandbox : public Sandbox {
public:
    static constexpr const char* directory = "C:\\VESTRIX\\W1\\D1\\";

    ListSandbox();

    /// Adds a project with those two positions to drive C:.
    static void addProject(int number, const std::string& name);

    /// Writes the list of "P1": `chapters` times a picture and a table of 80 rows, which fill about two pages.
    static void writeList(int chapters);
};

} // namespace vx::test
