// The stroke font: its codec, and the lettering of labels.
#include "framework/plot/stroke_font.h"

#include "base/bytes.h"
#include "base/records.h"
#include "platform/os/files.h"

#include <algorithm>
#include <numeric>

namespace vx {

namespace {

using Words = std::vector<std::int16_t>;

// Code 0 has no entry: the index records start at code 1, so code c sits at index c - 1.
constexpr int lastCode = 255;
constexpr std::size_t tableSize = 1250;
constexpr double gridSize = 60;
constexpr char backspace = 8;

// A stroke word is draw * 10000 + (x + 39) * 100 + (y + 29).
constexpr int xBias = 39;
constexpr int yBias = 29;

// For example, 14029 gives a drawn stroke: 140 % 100 = 40 less 39 is x = 1, and 29 less 29 is y =
// 0.
GlyphStroke decode(int word) {
    return {word / 10000 == 1, word / 100 % 100 - xBias, word % 100 - yBias};
}

// After the bias each coordinate must fit two decimal digits, or it would spill into its neighbour
// and decode as another point. That allows x from -39 to 60 and y from -29 to 70. The largest word
// is 19999, which fits 16 bits.
std::int16_t encode(const GlyphStroke& stroke) {
    const int x = stroke.x + xBias;
    const int y = stroke.y + yBias;
    if (x < 0 || x > 99 || y < 0 || y > 99)
        throw DataError("Der Punkt " + std::to_string(stroke.x) + "," + std::to_string(stroke.y) +
                        " liegt außerhalb des Zeichenrasters.");
    return static_cast<std::int16_t>((stroke.draw ? 10000 : 0) + x * 100 + y);
}

/// Reads one record, or as much of it as is there. The framing bytes are skipped by their position, whatever they hold.
Words readRecord(ByteReader& reader, std::size_t size) {
    constexpr std::size_t wordsPerSegment = 64;
    Words words;
    while (words.size() < size) {
        // Two framing bytes stand before every 64 words, so a record of 255 words skips them
        // before words 0, 64, 128 and 192.
        const std::size_t framing = words.size() % wordsPerSegment == 0 ? 2 : 0;
        // Framing and word are checked together before anything is consumed. A short file
        // therefore yields fewer words instead of an error, and the caller has to look at the
        // size.
        if (reader.remaining() < framing + 2)
            break;
        reader.skip(framing);
        words.push_back(reader.i16());
    }
    return words;
}

std::string bytesOf(const Words& words) {
    ByteWriter writer;
    for (const std::int16_t word : words)
        writer.i16(word);
    return writer.bytes();
}

} // namespace

// `along` and `up` are the label's directions for one grid unit, so a stroke lands at origin +
// along * x + up * y. With a width of 6, one unit is 0.1, and an advance of 50 moves the next
// character by 5.
std::vector<PlotLine> StrokeFont::linesOf(const PlotLabel& label,
                                          const std::function<PlotPoint(PlotPoint)>& place) const {
    const PlotPoint along = rotated(PlotPoint{label.width / gridSize, 0}, label.angle);
    const PlotPoint up = rotated(PlotPoint{0, label.height / gridSize}, label.angle);
    std::vector<PlotLine> lines;
    PlotPoint pen = label.origin;
    double offset = 0;
    int advance = 0;
    for (const char character : label.text) {
        if (character == backspace) {
            // The next character adds the same advance again and so lands on the last one: with an
            // advance of 50, the offset goes from 0 to -50 and back to 0.
            offset -= advance;
            continue;
        }
        offset += advance;
        // The origin is worked out from the label's own origin, not from the last placed one, so
        // what `place` shifts does not add up along the text.
        const PlotPoint origin = place(label.origin + along * offset);
        // Without the cast, codes above 127 would give a negative index where `char` is signed.
        for (const GlyphStroke& stroke : glyphs[static_cast<unsigned char>(character)]) {
            const PlotPoint point = origin + along * stroke.x + up * stroke.y;
            if (stroke.draw)
                lines.push_back({pen, point, label.style});
            pen = point;
            // Overwritten by each stroke, so that the x of the last one remains as the advance.
            advance = stroke.x;
        }
    }
    return lines;
}

StrokeFont parseStrokeFont(std::string_view bytes) {
    ByteReader reader(bytes);
    const Words first = readRecord(reader, lastCode);
    const Words last = readRecord(reader, lastCode);
    const Words table = readRecord(reader, tableSize);
    const auto damaged = [] { return DataError("Lesefehler in ZGRA.DAT"); };
    // This covers the first record too: if that one is cut short, fewer than four bytes are left,
    // too few for a single word of the second. The table may be short as long as no character
    // points beyond its end.
    if (last.size() < lastCode)
        throw damaged();

    StrokeFont font;
    for (int code = 1; code <= lastCode; ++code) {
        const int from = first[code - 1];
        const int to = last[code - 1];
        // Both forms mean a character without strokes; `writeStrokeFont` writes it as first 1,
        // last 0.
        if (to < from || (from == 0 && to == 0))
            continue;
        if (from < 1 || to > std::ssize(table))
            throw damaged();
        for (int index = from; index <= to; ++index)
            font.glyphs[code].push_back(decode(table[index - 1]));
    }
    return font;
}

std::string writeStrokeFont(const StrokeFont& font) {
    // The table is small. Long glyphs go in first, so that "A" can point into the strokes of "Ä".
    std::vector<int> codes(lastCode);
    std::iota(codes.begin(), codes.end(), 1);
    // The stable sort keeps glyphs of equal length in code order, so the same font gives the same
    // bytes each time.
    std::ranges::stable_sort(codes, std::greater(), [&](int code) { return font.glyphs[code].size(); });

    Words first(lastCode);
    Words last(lastCode);
    Words table;
    for (const int code : codes) {
        Words glyph;
        std::ranges::transform(font.glyphs[code], std::back_inserter(glyph), encode);
        // A glyph whose words already occur in one run shares them. Otherwise the search ends at
        // the table's end, which is just where the glyph is then added, so `start` holds in both
        // cases.
        const auto start = std::search(table.begin(), table.end(), glyph.begin(), glyph.end()) - table.begin();
        if (start == std::ssize(table))
            table.insert(table.end(), glyph.begin(), glyph.end());
        // The file counts from 1 and includes the last stroke: three words found at offset 10 are
        // noted as 11 and 13.
        first[code - 1] = static_cast<std::int16_t>(start + 1);
        last[code - 1] = static_cast<std::int16_t>(start + std::ssize(glyph));
    }
    // Checked once all glyphs are in, so the message can give the whole number needed.
    if (table.size() > tableSize)
        throw DataError("Die Schrift braucht " + std::to_string(table.size()) + " Striche; Platz ist für " +
                        std::to_string(tableSize) + ".");
    table.resize(tableSize);
    return joinFramedRecords({bytesOf(first), bytesOf(last), bytesOf(table)});
}

StrokeFont readStrokeFont(std::string_view path) {
    if (!os::exists(path))
        throw os::FileError(path, "Characterfile kann nicht geoeffnet werden!");
    return os::parseFile(path, parseStrokeFont);
}

} // namespace vx
