// Little-endian packing, field by field. Bytes travel in std::string.
#pragma once

#include "base/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

/// Appends fields to a growing block of bytes.
class ByteWriter {
public:
    ByteWriter& u8(std::uint8_t value);
    ByteWriter& i16(std::int16_t value);
    ByteWriter& u16(std::uint16_t value);
    ByteWriter& i32(std::int32_t value);
    ByteWriter& u32(std::uint32_t value);
    ByteWriter& f32(float value);
    ByteWriter& f64(double value);
    /// The bytes as they are; a `FixedText` gives its whole width.
    ByteWriter& raw(std::string_view bytes);
    /// `text` cut or blank-padded to `width`.
    ByteWriter& text(std::string_view text, int width);
    /// Appends `filler` until `size` bytes are there.
    ByteWriter& fillTo(std::size_t size, char filler = '\0');

    std::size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

private:
    ByteWriter& littleEndian(std::uint64_t value, int size);

    std::string bytes_;
};

/// Takes fields from bytes that outlive it. Reading or seeking past the end throws `DataError`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    explicit ByteReader(std::string&&) = delete;

    std::uint8_t u8();
    std::int16_t i16();
    std::uint16_t u16();
    std::int32_t i32();
    std::uint32_t u32();
    float f32();
    double f64();
    std::string_view raw(std::size_t size);

    template <int Width>
    FixedText<Width> text() {
        return raw(Width);
    }

    void skip(std::size_t size) { raw(size); }
    void seek(std::size_t offset);
    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool atEnd() const { return remaining() == 0; }

private:
    std::uint64_t littleEndian(int size);

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

} // namespace vx
