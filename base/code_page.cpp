// Code page conversion through tables that are read once from the C library.
#include "base/code_page.h"

#include "base/error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include <iconv.h>

namespace vx {
namespace {

constexpr char32_t asciiEnd = 0x80;
constexpr char32_t replacement = U'?';

// Holds one character for each of the 256 bytes. Decoding indexes this table and encoding searches
// it, so the C library is needed only in the constructor.
class CodePage {
public:
    explicit CodePage(const char* name) {
        // The result is written straight into `char32_t` objects, so it must have the byte order
        // of the machine. Naming that order also keeps a byte order mark out of the output.
        iconv_t converter = iconv_open(std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE", name);
        if (reinterpret_cast<std::intptr_t>(converter) == -1)
            throw Error(std::string("Der Zeichensatz ") + name + " ist auf diesem Rechner nicht installiert.");
        for (std::size_t code = 0; code < characters_.size(); ++code) {
            // A byte that the code page leaves undefined keeps its number, so that it survives a round trip.
            characters_[code] = static_cast<char32_t>(code);
            char byte = static_cast<char>(code);
            char* in = &byte;
            char* out = reinterpret_cast<char*>(&characters_[code]);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof(char32_t);
            // The return value can be ignored: for an undefined byte nothing is written, and the
            // number stored above stays in the table.
            iconv(converter, &in, &inLeft, &out, &outLeft);
        }
        iconv_close(converter);
    }

    // The cast keeps bytes from 0x80 up from becoming negative indices where `char` is signed.
    char32_t character(char byte) const { return characters_[static_cast<unsigned char>(byte)]; }

    std::optional<char> byte(char32_t character) const {
        if (character < asciiEnd)
            return static_cast<char>(character);
        // The position in the table is the byte. Should two bytes share a character, the lower one
        // wins.
        const auto found = std::ranges::find(characters_, character);
        if (found == characters_.end())
            return std::nullopt;
        return static_cast<char>(found - characters_.begin());
    }

    std::u32string decode(std::string_view bytes) const {
        std::u32string result;
        for (const char each : bytes)
            result += character(each);
        return result;
    }

    std::string encode(std::u32string_view characters) const {
        std::string result;
        for (const char32_t each : characters)
            result += byte(each).value_or(replacement);
        return result;
    }

private:
    std::array<char32_t, 256> characters_{};
};

const CodePage& dosPage() {
    // Built at the first call, so a missing code page throws from the first conversion that needs
    // it; a later call then tries again.
    static const CodePage page("CP437");
    return page;
}

const CodePage& windowsPage() {
    static const CodePage page("CP1252");
    return page;
}

/// Bytes in the shortest UTF-8 sequence for `character`.
int utf8Length(char32_t character) {
    return character < asciiEnd ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

/// Takes the first character off `utf8`, which is not empty.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < asciiEnd)
        return lead;
    // The leading ones of the first byte give the length of the sequence, and the mask strips
    // them. For C3 BC the length is 2, C3 & 1F is 3, and 3 << 6 | 3C gives U+00FC.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken off, so that the next call reads it as the start of a
        // character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Length 1 is a continuation byte without a lead. The comparison with the shortest length
    // rejects overlong forms: C0 80 yields 0, which needs one byte, not two.
    return length > 1 && length == utf8Length(character) && character <= 0x10FFFF ? character : replacement;
}

} // namespace

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string result;
    while (!utf8.empty())
        result += takeCharacter(utf8);
    return result;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string result;
    for (const char32_t character : characters) {
        const int length = utf8Length(character);
        // Leaves `length` ones at the top of the low byte: for 2, 0xFF00 >> 2 is 0x3FC0, and the
        // cast to `char` keeps C0.
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        result += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i)
            result += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return result;
}

std::string toDos(std::string_view utf8) {
    return dosPage().encode(decodeUtf8(utf8));
}

std::string fromDos(std::string_view dos) {
    return encodeUtf8(dosPage().decode(dos));
}

std::string toWindows(std::string_view utf8) {
    return windowsPage().encode(decodeUtf8(utf8));
}

std::string fromWindows(std::string_view windows) {
    return encodeUtf8(windowsPage().decode(windows));
}

std::string dosToWindows(std::string_view dos) {
    return windowsPage().encode(dosPage().decode(dos));
}

std::string windowsToDos(std::string_view windows) {
    return dosPage().encode(windowsPage().decode(windows));
}

std::optional<char> dosCharacter(char32_t unicode) {
    return dosPage().byte(unicode);
}

bool fitsDos(std::string_view utf8) {
    // A substituted '?' comes back different from the original, whereas a genuine '?' survives the
    // round trip.
    return fromDos(toDos(utf8)) == utf8;
}

} // namespace vx
