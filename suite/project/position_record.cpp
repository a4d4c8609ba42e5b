// One record of a project's position list `PLANN`.
#include "suite/project/position_record.h"

#include "base/format.h"
#include "platform/os/files.h"

namespace vx {
namespace {

// The first of the fifteen reals that once stood where the lock field is now.
constexpr std::string_view olderLayoutMark = "      .000";

bool looksLikeDate(std::string_view field) {
    return field[2] == '/' && field[5] == '/';
}

/// What the lock field keeps of a user's name.
std::string_view holderName(std::string_view user) {
    return trimRight(untilNul(user).substr(0, PositionRecord::holder.width));
}

} // namespace

std::string storedDateForm(const os::LocalTime& time) {
    return formatted("(I2.2,'/',I2.2,'/',I3.3)", time.month, time.day, time.year - 1900);
}

std::string storedDateOf(std::string_view path) {
    try {
        return storedDateForm(os::modificationTime(path));
    } catch (const os::FileError&) {
        return {};
    }
}

PositionRecord PositionRecord::parse(std::string_view bytes) {
    if (bytes.size() != size)
        throw DataError("Ein Satz der Positionsliste hat nicht 400 Zeichen.");
    PositionRecord record;
    record.bytes_ = bytes;
    return record;
}

std::string PositionRecord::raw(Field field) const {
    return bytes_.columns(field.column, field.column + field.width - 1);
}

std::string PositionRecord::text(Field field) const {
    return std::string(trimRight(untilNul(raw(field))));
}

void PositionRecord::set(Field field, std::string_view text) {
    bytes_.put(field.column, padded(text, field.width));
}

void PositionRecord::setDate(Field field, std::string_view date) {
    set(field, date.empty() ? std::string() : std::string(date) + '\0');
}

bool PositionRecord::isFree() const {
    return text(name).empty() && text(programCode).empty();
}

bool PositionRecord::isComplete() const {
    return raw(integer(stateIntegerCount)) == "    0";
}

bool PositionRecord::hasOlderLayout() const {
    return raw(holder).starts_with(olderLayoutMark);
}

bool PositionRecord::hasDates() const {
    return looksLikeDate(raw(created)) && looksLikeDate(raw(changed));
}

void PositionRecord::convert(std::string_view date) {
    set(holder, std::string(1, '\0'));
    set(creator, "undefined");
    setDate(created, date);
    setDate(changed, date);
}

bool PositionRecord::isHeldByOther(std::string_view user) const {
    const std::string holderText = text(holder);
    return !holderText.empty() && holderText.front() != ' ' && holderText != holderName(user);
}

void PositionRecord::lock(std::string_view user) {
    std::string field(holderName(user));
    field.resize(holder.width, '\0');
    set(holder, field);
}

void PositionRecord::unlock() {
    if (!hasOlderLayout())
        set(holder, std::string(1, '\0'));
}

} // namespace vx
