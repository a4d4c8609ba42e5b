// Little-endian packing.
#include "base/bytes.h"

#include "base/error.h"

#include <bit>

namespace vx {

// Emits the lowest byte first: 0x1234 with size 2 appends 34 12. Bits above `size` bytes are
// dropped, so a sign-extended argument does no harm: -2 from `i16` leaves FE FF.
ByteWriter& ByteWriter::littleEndian(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes_ += static_cast<char>(value >> 8 * i);
    return *this;
}

ByteWriter& ByteWriter::u8(std::uint8_t value) {
    return littleEndian(value, sizeof value);
}

ByteWriter& ByteWriter::i16(std::int16_t value) {
    return littleEndian(value, sizeof value);
}

ByteWriter& ByteWriter::u16(std::uint16_t value) {
    return littleEndian(value, sizeof value);
}

ByteWriter& ByteWriter::i32(std::int32_t value) {
    return littleEndian(value, sizeof value);
}

ByteWriter& ByteWriter::u32(std::uint32_t value) {
    return littleEndian(value, sizeof value);
}

// Stores the bit pattern, not a converted number, so `ByteReader::f32` gets back exactly the same
// bits.
ByteWriter& ByteWriter::f32(float value) {
    return u32(std::bit_cast<std::uint32_t>(value));
}

ByteWriter& ByteWriter::f64(double value) {
    return littleEndian(std::bit_cast<std::uint64_t>(value), sizeof value);
}

ByteWriter& ByteWriter::raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

ByteWriter& ByteWriter::text(std::string_view text, int width) {
    return raw(padded(text, width));
}

// The larger of the two sizes is taken because `resize` would otherwise cut off bytes of a longer
// block.
ByteWriter& ByteWriter::fillTo(std::size_t size, char filler) {
    bytes_.resize(std::max(size, bytes_.size()), filler);
    return *this;
}

std::string_view ByteReader::raw(std::size_t size) {
    // Comparing with the remainder avoids a sum that could overflow. The throw comes before the
    // offset moves, so a failed read leaves the reader where it was.
    if (size > remaining())
        throw DataError("Die Daten enden vorzeitig.");
    offset_ += size;
    return bytes_.substr(offset_ - size, size);
}

// Restarting at 0 lets `skip` check the target against the whole block. The end itself is allowed;
// after a throw the reader stands at 0.
void ByteReader::seek(std::size_t offset) {
    offset_ = 0;
    skip(offset);
}

std::uint64_t ByteReader::littleEndian(int size) {
    const std::string_view field = raw(size);
    std::uint64_t value = 0;
    // Without the unsigned cast, a byte from 0x80 up would be sign-extended over the bytes
    // gathered so far.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(field[i]);
    return value;
}

std::uint8_t ByteReader::u8() {
    return static_cast<std::uint8_t>(littleEndian(1));
}

std::int16_t ByteReader::i16() {
    return static_cast<std::int16_t>(littleEndian(2));
}

std::uint16_t ByteReader::u16() {
    return static_cast<std::uint16_t>(littleEndian(2));
}

std::int32_t ByteReader::i32() {
    return static_cast<std::int32_t>(littleEndian(4));
}

std::uint32_t ByteReader::u32() {
    return static_cast<std::uint32_t>(littleEndian(4));
}

float ByteReader::f32() {
    return std::bit_cast<float>(u32());
}

double ByteReader::f64() {
    return std::bit_cast<double>(littleEndian(8));
}

} // namespace vx
