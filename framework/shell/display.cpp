// The resolution class and the size of the drawing area.
#include "framework/shell/display.h"

#include "framework/plot/plot_settings.h"
#include "platform/os/ini.h"

namespace vx {
namespace {

constexpr std::string_view iniFile = "vestrix.ini";
constexpr std::string_view graphicSection = "Graphic";

struct Resolution {
    window::Size size;
    /// Where the text writers anchor a mask text, below the top of its cell.
    int textTop;
    /// Line 4 of bconf.
    std::string_view aspect;
    std::string_view fontSection;
};

constexpr Resolution resolutions[] = {{{640, 350}, 3, "   0.729", "EGAFont"},
                                      {{640, 475}, 3, "   0.989", "VGAFont"},
                                      {{800, 600}, 1, "   1.000", "SVGAFont"},
                                      {{960, 750}, 8, "   1.042", "XRESFont"},
                                      {{1280, 1000}, 6, "   1.042", "ZRESFont"}};

struct ScreenLimit {
    int screenHeight;
    int highestClass;
};

constexpr ScreenLimit screenLimits[] = {{480, 0}, {600, 1}, {768, 2}, {864, 3}, {1024, 3}};

const Resolution& resolutionOf(int resolutionClass) {
    return resolutions[resolutionClass >= 0 && resolutionClass < std::ssize(resolutions) ? resolutionClass : 0];
}

int readSetting(std::string_view key) {
    return os::readIniInteger(iniFile, graphicSection, key, 0);
}

void writeSetting(std::string_view key, int value) {
    os::writeIni(iniFile, graphicSection, key, std::to_string(value));
}

/// A description such as "t'Terminal'h8w8b": the family in quotes, then height, width and "b" for bold.
window::Font fontOf(std::string_view description) {
    const std::size_t open = description.find('\'');
    const std::size_t close = description.rfind('\'');
    if (open == close)
        return {};
    return {std::string(description.substr(open + 1, close - open - 1)),
            description.find('b', close) != description.npos};
}

/// Below the smallest class no text can be read.
bool isUsable(window::Size size, window::Size most) {
    const window::Size least = resolutions[0].size;
    return size.width >= least.width && size.height >= least.height && size.width <= most.width &&
           size.height <= most.height;
}

void storeInPlotSettings(const Resolution& resolution) {
    constexpr int geometryLine = 3;
    constexpr int aspectLine = 4;
    const auto [width, height] = resolution.size;
    PlotSettings settings = PlotSettings::Lbconf();
    settings.Uwbcx_setLine(geometryLine, "0 " + std::to_string(height - 1) + ' ' + std::to_string(width - 1) + " 0");
    settings.Uwbcx_setLine(aspectLine, resolution.aspect);
    settings.Sbconf();
}

} // namespace

window::TextGrid Display::textGrid() const {
    return {{grid.width / screenColumns, grid.height / screenRows},
            {(area.width - grid.width) / 2, (area.height - grid.height) / 2},
            resolutionOf(resolutionClass).textTop};
}

Display standardDisplay(int resolutionClass) {
    const window::Size size = resolutionOf(resolutionClass).size;
    return {resolutionClass, size, size};
}

Display readDisplay() {
    constexpr window::Size largestArea{4096, 4096}; // more is a slip of the pen, and would take the memory
    Display display = standardDisplay(readSetting("Res"));
    if (const window::Size area{readSetting("xpixels"), readSetting("ypixels")}; isUsable(area, largestArea))
        display.area = area;
    const window::Size grid{readSetting("x"), readSetting("y")};
    display.grid = isUsable(grid, display.area) ? grid : display.area;
    display.font =
        fontOf(os::readIni(iniFile, resolutionOf(display.resolutionClass).fontSection, "Font_32").value_or(""));
    return display;
}

int largestResolutionClass(window::Size screen) {
    constexpr int heightAround = 100; // title bar, menu bar and the desktop's panel
    int found = std::ssize(resolutions) - 1;
    while (found > 0 && !isUsable(resolutions[found].size, {screen.width, screen.height - heightAround}))
        --found;
    return found;
}

// bconf comes first: should that fail, the two files still agree.
void storeResolutionClass(int resolutionClass) {
    const Resolution& resolution = resolutionOf(resolutionClass);
    storeInPlotSettings(resolution);
    for (const std::string_view key : {"xpixels", "x"})
        writeSetting(key, resolution.size.width);
    for (const std::string_view key : {"ypixels", "y"})
        writeSetting(key, resolution.size.height);
    writeSetting("Res", resolutionClass);
}

void iniqwwin_clampResolution() {
    const auto limit =
        std::ranges::find(screenLimits, window::backend().screenSize().height, &ScreenLimit::screenHeight);
    if (limit != std::end(screenLimits) && limit->highestClass < readSetting("Res"))
        storeResolutionClass(limit->highestClass);
}

} // namespace vx
