// Any bytes as a metafile: they are refused, or played and written so that they read back the same.
#include "framework/plot/recorder.h"
#include "tests/support/fuzz.h"

void fuzz(std::string_view input) {
    const vx::Metafile metafile = vx::parseMetafile(input);
    const vx::PlotRecorder drawing(metafile);
    for (const vx::PlotLine& line : drawing.lines())
        vx::clipLine(line, metafile.window());
    settles(input, vx::parseMetafile, [](const vx::Metafile& read) { return vx::writeMetafile(read); });
}
