// The text files that carry settings from one program run to the next: `STAPCOM`, `LPOSN` and `steuern`.
// See docs/formats/hand_over.md. All texts are DOS text without trailing blanks.
#pragma once

#include "framework/print/print_stream.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

constexpr std::string_view batchValuesName = "stapcom";
constexpr std::string_view lastPositionName = "LPOSN";
constexpr std::string_view controlFileName = "steuern";

/// What a program is asked to do. The numbers are stored in `STAPCOM`; the start mask's extra choices go on from 9.
enum class ProgramState {
    None = 0,
    NewPosition = 1,
    NewFromMemory = 2,
    ChangePosition = 3,
    BatchRun = 4,
    PrintListing = 5, ///< the input listing is to be written, and then shown
    ShowListing = 7,  ///< the position's list is there, and is shown
};

/// The 43 lines of `STAPCOM`. Most belong to other programs of the suite and are only carried along.
struct BatchValues {
    int pageNumber = 1;                 ///< of a list's next page
    std::array<int, 20> printControl{}; ///< words 1 to 20
    ProgramState state = ProgramState::None;
    std::array<int, 2> batchWords{};
    int positionNumber = 0;
    int lineCounter = 1;
    std::array<int, 3> pageWords{};
    int flag = 0;
    std::array<double, 3> reals{};
    std::string positionName;
    std::string programFile; ///< of the program that wrote the file
    std::string title1;
    std::string title2;
    std::array<int, 4> trailingWords{};

    PrintMode printMode() const;
    void setPrintMode(PrintMode mode);
    /// Sets print-control words 16 to 19, which ask for a list of its own and not for a part of a batch's.
    void setSeparateList(bool separate);
    /// Sets words 16 to 18 only, as they stand while the kind of run is still open.
    void presetSeparateList();

    /// Never fails: a line that is missing or unreadable leaves its default.
    static BatchValues Lstapcom_read(std::string_view bytes);
    std::string Sstapcom_write() const;

    bool operator==(const BatchValues&) const = default;
};

/// `LPOSN`: the position that was last worked on in a project.
struct LastPosition {
    int number = 1;
    std::string name;
    std::string title1;
    std::string title2;
    std::string programCode;

    /// Nothing when a line is missing or unreadable.
    static std::optional<LastPosition> Lsteun_readLposn(std::string_view bytes);
    std::string Lsteun_writeLposn() const;

    bool operator==(const LastPosition&) const = default;
};

/// `steuern`: how many positions a project has room for.
struct ControlFile {
    static constexpr int positionsPerPage = 20;

    int pageCount = 10;
    std::array<int, 4> otherWords{};

    int positionCount() const { return pageCount * positionsPerPage; }

    /// Throws `DataError` for a missing line, one that holds no number, or a page count below 1.
    static ControlFile Lsteun_readSteuern(std::string_view bytes);
    std::string write() const;
};

/// The control file of the project in `directory`. Throws `os::FileError`, which names the file.
ControlFile readControlFile(std::string_view directory);

} // namespace vx
