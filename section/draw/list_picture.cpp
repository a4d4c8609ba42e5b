// Placing a section's picture in a printed list.
#include "section/draw/list_picture.h"

#include "framework/screen/cell.h"

namespace vx {

// Reserves 15 rows before printing anything, so that the heading and the 12 picture rows stay
// together, then lets the caller draw and closes the metafile before the stream places it.
void listPicture(PrintStream& stream, Plotter& plotter, std::string_view maskLine, const OutputFile& file,
                 const std::function<void(const PictureFrame&)>& draw) {
    constexpr int pictureRows = 12;
    constexpr int headingLength = 27;
    stream.emptyLine();
    stream.Zeilzn(PrintCommand::KeepTogether, pictureRows + 3);
    stream.Zeilzn(PrintCommand::Heading, 0, maskLine.substr(0, headingLength));
    stream.emptyLine();
    // Leaves all but 12 screen rows free, the height the picture gets in the list.
    draw(Winini(0, 0, screenRows - pictureRows, 0, ViewportKind::List));
    plotter.Metend();
    stream.placePicture(file.name, pictureRows);
}

} // namespace vx
