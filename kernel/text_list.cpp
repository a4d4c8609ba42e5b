// Lays out the kernel's own list, whatever the locale.
#include "kernel/text_list.h"

#include "base/geometry.h"
#include "base/text.h"

#include <charconv>

namespace vx::kernel {
namespace {

/// Takes a conversion such as "+08.5f", "2hi" or "i" off `format` and applies it to `value`. No value of the list is
/// ever narrower than a field with a 0 flag, so padding is always blanks.
std::string converted(std::string_view& format, double value) {
    // The conversion ends with the first of e, f or i, so the h in "2hi" is passed over. What
    // stays in `format` begins with the literal text behind the conversion.
    const std::string_view conversion = format.substr(0, format.find_first_of("efi") + 1);
    format.remove_prefix(conversion.size());
    int width = 0;
    int decimals = 0;
    // "+08.5f" gives width 8 and 5 decimals. A plain "i" leaves both at 0, and fixed style with 0
    // decimals prints a whole number without a point.
    scanValues(conversion, width);
    if (const std::size_t point = conversion.find('.'); point != std::string_view::npos)
        scanValues(conversion.substr(point + 1), decimals);

    // The formats below ask for at most 12 decimals, so a sign, 309 digits, the point and 12
    // decimals make 323 characters, which fit. Check this size before adding a format with more
    // decimals, because the result is used without testing for overflow.
    std::array<char, 340> digits{}; // the largest double has 309 before the point
    const auto style = conversion.ends_with('e') ? std::chars_format::scientific : std::chars_format::fixed;
    std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), value, style, decimals).ptr);
    // `std::to_chars` writes a minus but no plus. The plus goes in before the padding so that it
    // counts towards the width: 1.5 under "+08.5f" becomes "+1.50000", exactly 8 characters.
    if (conversion.starts_with('+') && !text.starts_with('-'))
        text.insert(0, "+");
    return rightAligned(text, width);
}

/// `format` with its conversions, which are those of the C library, replaced by `values`.
template <typename... Numbers>
std::string filled(std::string_view format, Numbers... values) {
    std::string text;
    // Integers travel as doubles too, which hold the 16-bit and 32-bit values exactly.
    for (const double value : {static_cast<double>(values)...}) {
        // Each value takes the next percent sign, so `format` needs at least as many conversions
        // as there are values, in the same order. There is no escape for a literal percent sign.
        const std::size_t mark = format.find('%');
        text += format.substr(0, mark);
        format.remove_prefix(mark + 1);
        text += converted(format, value);
    }
    // What follows the last conversion, such as the closing line feeds, is copied unchanged.
    return text += format;
}

// `titles` may span several lines itself; the dashes are counted by hand at each call and have to
// be adapted when a title changes.
std::string heading(std::string_view titles, std::size_t nDashes) {
    return std::string(titles) + "\n " + std::string(nDashes, '-') + "\n";
}

// Shared by the principal axes and the y and z axes, whose tables have the same columns. The two
// distances come first, then the four static moments of the halves.
std::string halvesRow(double first, double second, const halfMoments& m) {
    return filled(" %+05.3f  %+05.3f    %+07.3e  %+07.3e    %+07.3e  %+07.3e \n\n", first, second, m.stmo, m.stmu,
                  m.stml, m.stmr);
}

// Each heading is followed by its row, and the column positions agree only through the blanks in
// both strings, so change the two together. `Alpha` is the one value converted for printing, to
// degrees; the others appear as stored.
std::string valueTables(const thinSectionValues& v) {
    return heading(" Typ  sy [m]    sz [m]    Ax [m2]    Ay [m2]    Az [m2]    A1 [m2]    A2 [m2] ", 77) +
           filled(" %2hi  %+08.5f  %+08.5f  %+08.6f  %+08.6f  %+08.6f  %+08.6f  %+08.6f\n\n", v.Typ, v.sy, v.sz, v.Ax,
                  v.Ay, v.Az, v.A1, v.A2) +
           heading(" Iy [m4]      Iz [m4]      Iyz [m4]      iy [m]    iz [m]     ip [m] ", 68) +
           filled(" %+08.3e  %+08.3e  %+08.3e   %+08.5f  %+08.5f  %+08.5f \n\n", v.Iy, v.Iz, v.Iyz, v.iy, v.iz, v.ip) +
           heading("  Alpha   I1 [m4]      I2 [m4]         i1 [m]    i2 [m]    ", 58) +
           filled("  %+05.2f  %+08.3e  %+08.3e     %+08.5f  %+08.5f  \n\n", toDegrees(v.Alpha), v.I1, v.I2, v.i1,
                  v.i2) +
           heading(" It [m4]       Iom [m6]      iom [m]        ym [m]      zm [m] ", 62) +
           filled(" %+08.3e  %+08.3e   %+08.5f     %+08.5f    %+08.5f \n\n", v.It, v.Iom, v.iom, v.ym, v.zm) +
           heading("  Ymin[m]   Ymax[m]   Zmin[m]   Zmax[m]    1min[m]   1max[m]   2min[m]   2max[m] ", 80) +
           filled("  %+07.4f   %+07.4f   %+07.4f   %+07.4f    %+07.4f   %+07.4f   %+07.4f   %+07.4f  \n\n", v.Ymin,
                  v.Ymax, v.Zmin, v.Zmax, v.min1, v.max1, v.min2, v.max2) +
           heading(" Wy [m3]      Wz [m3]          W1 [m3]      W2 [m3]   ", 53) +
           filled(" %+07.3e  %+07.3e    %+07.3e  %+07.3e \n\n", v.Wy, v.Wz, v.W1, v.W2) +
           heading(" h1 [m]  h2 [m]      stmo [m3]    stmu [m3]     stml [m3]    stmr [m3]", 70) +
           halvesRow(v.h1, v.h2, v.principalHalves) +
           heading(" hy [m]   hz [m]     stmo [m3]    stmu [m3]     stml [m3]    stmr [m3]", 70) +
           halvesRow(v.hy, v.hz, v.yzHalves) +
           heading(" bo [m]  to [m]    bu [m]  tu [m]     h [m]   s [m]    izg_o   izg_u", 68) +
           filled(" %+05.3f  %+05.3f    %+05.3f  %+05.3f    %+05.3f  %+05.3f   %+05.3f  %+05.3f\n", v.bo, v.to, v.bu,
                  v.tu, v.h, v.s, v.izg_o, v.izg_u);
}

// Fills three tables in one pass over the plates, so that a row number means the same plate in all
// of them, and joins them at the end. Numbers start at 0, and without plates only the headings
// remain.
std::string plateTables(const std::vector<resultPlate>& plates) {
    std::string geometry = heading("\n\n Bleche fuer Berechnung Sy, Sz, Omega, Somega, Iomega, It"
                                   "\n Nr. Richt. Breite[m] Dicke[m]  y0 [m]   y1 [m]    z0 [m]   z1 [m] ",
                                   67);
    std::string moments = heading("\n\n Nr.     sy0 [m3]       sy1[m3]       sz0 [m3]      sz1 [m3]  ", 60);
    std::string warping = heading("\n\n Nr. omega0[m2]  omega1[m2]       somega0 [m4]     somega1 [m4] ", 63);
    for (std::string* table : {&geometry, &moments, &warping})
        table->pop_back(); // these rows begin with their line feed
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const resultPlate& p = plates[i];
        geometry += filled("\n %2hi    %1hi   %7.3f    %7.3f  %+7.3f  %+7.3f   %+7.3f  %+7.3f ", i, p.direction,
                           p.width, p.thickness, p.y0, p.y1, p.z0, p.z1);
        moments += filled("\n %2hi  %+12.9f  %+12.9f   %+12.9f  %+12.9f  ", i, p.sy0, p.sy1, p.sz0, p.sz1);
        warping +=
            filled("\n %2hi   %+9.6f   %+9.6f    %+15.12f  %+15.12f  ", i, p.omega0, p.omega1, p.somega0, p.somega1);
    }
    return geometry + moments + warping;
}

/// The message of a catalogue `line` whose codes are followed by `rest`: from the column before the message's first
/// word, which is the blank that parts it from the codes, to the end of the line.
std::string messageColumns(std::string_view line, std::string_view rest) {
    // Line ends are not among the skipped blanks. A line that has codes but no text therefore
    // stops at its carriage return or line feed and gives an empty message.
    const std::size_t word = rest.find_first_not_of(" \t\v\f");
    if (word == std::string_view::npos || rest[word] == '\r' || rest[word] == '\n')
        return {};
    // `rest` is the tail of `line`, so the difference of their sizes is where it starts. For "1 2
    // 3 Text" the sizes are 10 and 5 and `word` is 1, so the message starts at 10 - 5 + 1 - 1 = 5,
    // the blank before "Text". If the text touches the last code, that column holds the end of the
    // code instead.
    const std::string_view message = line.substr(line.size() - rest.size() + word - 1);
    return std::string(message.substr(0, message.find_first_of("\r\n")));
}

} // namespace

std::string valueList(const SectionResult& result) {
    return "\nAUSGABE : \n\n Querschnittswerte \n" + valueTables(result) + plateTables(result.plates) +
           "\n\n Ende \n\n";
}

std::string errorReport(const calcErrorRecord& error, std::string_view message) {
    const std::string frame = std::string(69, '!') + "\n";
    // Only the codes go through `filled`; the message is appended as it is, so a percent sign in
    // it does no harm.
    return "\n" + frame +
           filled(" Fehler :\t code1 = %i ,  code2 = %i ,  code3 = %i ,  code4 = %i  \n", error.code1, error.code2,
                  error.code3, error.code4) +
           std::string(message) + " \n" + frame + "\n";
}

// The first line with matching codes wins; `code4` is not compared. An empty string means that the
// line was found but has no text, whereas `std::nullopt` means that no line matched.
std::optional<std::string> catalogueMessage(std::string_view catalogue, const calcErrorRecord& error) {
    while (!catalogue.empty()) {
        const std::string_view line = takeLine(catalogue);
        // A second view, because reading the codes shortens `rest` while `messageColumns` still
        // needs the whole line.
        std::string_view rest = line;
        const auto takeCode = [&rest](std::int32_t wanted) {
            // Catalogue codes are read as 16-bit numbers, so a wanted code outside that range
            // finds no line.
            std::int16_t code = 0;
            return scanValue(rest, code) && code == wanted;
        };
        // The order matters: each call continues behind the code that the previous one read, and
        // the first mismatch ends the test for this line.
        if (takeCode(error.code1) && takeCode(error.code2) && takeCode(error.code3))
            return messageColumns(line, rest);
    }
    return std::nullopt;
}

} // namespace vx::kernel
