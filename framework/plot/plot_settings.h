// The settings file `bconf`: screen and plot geometry, colour table, mouse mode, print layout. See
// docs/formats/bconf.md.
#pragma once

#include "framework/plot/plot_record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

/// The cells of the mask screen in which a graphic is shown, counted from 1, both ends included.
struct GraphicWindow {
    int leftColumn = 1;
    int bottomRow = 25;
    int rightColumn = 80;
    int topRow = 1;
    bool operator==(const GraphicWindow&) const = default;
};

/// The 35 lines of the file. Every value is read from its line, and whatever is not understood is carried along.
class PlotSettings {
public:
    static constexpr int lineCount = 35;
    static constexpr int colourCount = 19;
    static constexpr int parameterCount = 100;

    /// A screen of 80 x 25 cells and 640 x 480 pixels, all colours black; belongs to no file.
    PlotSettings();

    /// Throws `DataError` for too few lines, an unreadable number, an empty screen or a colour outside 0 to 15.
    static PlotSettings parse(std::string_view bytes);
    std::string write() const;

    /// Reads the file; throws `Error`, naming it, when it is missing or damaged.
    static PlotSettings Lbconf(std::string_view path = "bconf");
    /// Writes the lines back to the file they were read from, if any.
    void Sbconf() const;

    /// Parameter 1 to 100; 0 for a number that the file does not hold. Integers are exact.
    double Uwbcx_getPar(int number) const;
    /// Sets parameter 1 to 100 in memory only, whatever its line says; other numbers are ignored. A real parameter
    /// keeps single precision, an integer one the whole part of `value`.
    void Uwbcx_setPar(int number, double value);
    /// Sets a parameter as `Uwbcx_setPar` does, and writes it into its line where the line may be rewritten: the
    /// graphic window and the grid (6 to 11), 29 to 33 and 63. A line with too few words stays as it is.
    void Uwbcx_setParInLine(int number, int value);
    /// Line 1 to 35, padded to 80 columns.
    const std::string& Uwbcx_getLine(int line) const;
    void Uwbcx_setLine(int line, std::string_view text);

    /// Width and height of the screen in centimetres.
    PlotPoint screenSize() const;
    int rows() const;
    int columns() const;
    GraphicWindow graphicWindow() const;
    /// Notes where the latest graphic is shown, in the file too when that changes it.
    void storeGraphicWindow(const GraphicWindow& window);

    /// The colour number 0 to 15 of an index 1 to 19 of the colour table; 0 for any other index.
    int colour(int index) const;
    /// Where the mouse starts: pixel x and y.
    std::array<int, 2> mouseStart() const;

    /// The file the settings were read from; empty for none.
    const std::string& path() const { return path_; }

private:
    std::array<std::string, lineCount> lines_;
    /// Parameters set in memory; they stand for what their lines say.
    std::array<std::optional<double>, parameterCount> set_;
    std::string path_;
};

} // namespace vx
