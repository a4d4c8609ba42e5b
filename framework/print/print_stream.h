// Collects what a program prints and saves it as a list file for the viewer.
#pragma once

#include "framework/print/print_list.h"

#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// What becomes of a finished list. The numbers are stored in `STAPCOM`.
enum class PrintMode {
    Printer = 0, ///< a newly started viewer prints it
    Screen = 1,  ///< it is shown, by a running viewer if there is one
    Batch = 2,   ///< the batch program goes on
};

/// The print layout that the start-up takes from `bconf`, each word from the parameter that its name or its comment
/// gives (docs/formats/bconf.md). The lists of these programs do not follow it; it is there for any print routine.
struct PrintLayout {
    int screenRows = 0;    ///< 10
    int screenColumns = 0; ///< 11
    int parameter14 = 0;
    int parameter15 = 0;
    int parameter16 = 0;
    int parameter13 = 0;
    int parameter59 = 0;
    int parameter60 = 0;
    int leftMargin = 0;  ///< 67; 1 or less reads as 7
    int rightMargin = 0; ///< 68; one not right of the left margin reads as 77
    int parameter73 = 0;
    int parameter72 = 0;
    int parameter70 = 0;
    int parameter71 = 0;

    bool operator==(const PrintLayout&) const = default;
};

/// Columns of a line that `Wprint` prints.
constexpr std::size_t printColumns = 66;

/// All texts are DOS bytes.
class PrintStream {
public:
    PrintMode mode() const { return mode_; }
    void setMode(PrintMode mode) { mode_ = mode; }
    const PrintLayout& layout() const { return layout_; }
    void setLayout(const PrintLayout& layout) { layout_ = layout; }

    /// Starts a new list.
    void restart() { records_.clear(); }
    /// Writes the list, replacing the file. Throws `os::FileError`.
    void save(std::string_view path) const;

    /// Prints `text`; more than 80 characters continue on further lines.
    void Fnwz7(std::string_view text);
    /// Prints the first 66 columns of `line`, padded with blanks.
    void Wprint(std::string_view line);
    /// Prints a line of one blank.
    void emptyLine() { Fnwz7(" "); }

    /// Writes a control record.
    void Zeilzn(PrintCommand command, int argument = 0, std::string_view text = " ");
    /// Writes the five control records that place the metafile `name`, `rows` lines high.
    void placePicture(std::string_view name, int rows);

    const PrintList& records() const { return records_; }
    /// The text lines alone, without trailing blanks.
    std::vector<std::string> lines() const;

private:
    PrintList records_;
    PrintMode mode_ = PrintMode::Printer;
    PrintLayout layout_;
};

} // namespace vx
