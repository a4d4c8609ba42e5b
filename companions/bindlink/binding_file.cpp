// Reading and writing a file of load bindings.
#include "companions/bindlink/binding_file.h"

#include "base/bytes.h"
#include "base/error.h"

#include <cmath>

namespace vx {
namespace {

constexpr std::string_view signature = "VXBD";
constexpr std::int32_t version = 1;
// The path field has a fixed width of 260 bytes, one less than a caller's buffer, which also holds
// the closing NUL.
constexpr int pathWidth = BindTextSize - 1;

static_assert(sizeof(LoadBindRecord) == 64, "callers rely on the size of a record");

StoredBinding readBinding(ByteReader& in) {
    // Braces evaluate from left to right, so the fields are read in the order in which
    // `writeBinding` puts them; the two must change together.
    const LoadBindRecord record{
        {in.i32(), in.i32(), in.i32()},          in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), in.f64(), in.f64(),
        {in.i32(), in.i32(), in.i32(), in.i32()}};
    // The product catches an infinity or a NaN in either number, and also two finite numbers whose
    // product overflows.
    if (!std::isfinite(record.factor * record.value))
        throw DataError("Eine Lastbindung enthält keine gültige Zahl.");
    return {record, std::string(trimRight(untilNul(in.raw(pathWidth))))};
}

void writeBinding(ByteWriter& out, const StoredBinding& binding) {
    const LoadBindRecord& record = binding.record;
    for (const std::int32_t index : record.slot)
        out.i32(index);
    out.i32(record.id).i32(record.support).i32(record.load).i32(record.reaction).i32(record.unused);
    out.f64(record.factor).f64(record.value);
    for (const std::int32_t word : record.spare)
        out.i32(word);
    out.text(binding.sourcePath, pathWidth);
}

} // namespace

std::vector<StoredBinding> parseBindingFile(std::string_view bytes) {
    ByteReader in(bytes);
    // The signature is compared first, so that a foreign file is refused before its next bytes are
    // taken for a version.
    if (in.raw(signature.size()) != signature || in.i32() != version)
        throw DataError("Die Datei enthält keine Lastbindungen dieser Programmversion.");
    const std::int32_t count = in.i32();
    std::vector<StoredBinding> bindings;
    // Reads to the end of the bytes, not up to `count`, so a wrong count reserves no memory and
    // surplus bindings show in the comparison below.
    while (!in.atEnd())
        bindings.push_back(readBinding(in));
    if (std::ssize(bindings) != count)
        throw DataError("Die Datei der Lastbindungen ist unvollständig.");
    return bindings;
}

std::string writeBindingFile(const std::vector<StoredBinding>& bindings) {
    ByteWriter out;
    out.raw(signature).i32(version).i32(static_cast<std::int32_t>(bindings.size()));
    for (const StoredBinding& binding : bindings)
        writeBinding(out, binding);
    return out.bytes();
}

} // namespace vx
