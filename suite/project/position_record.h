// One record of a project's position list `PLANN`. See docs/formats/project.md.
#pragma once

#include "base/text.h"
#include "platform/os/system.h"

#include <string>
#include <string_view>

namespace vx {

constexpr int positionNameWidth = 16;
constexpr int programCodeWidth = 5;
constexpr int titleWidth = 50;
constexpr int shortTextWidth = 34;
constexpr int stateIntegerCount = 15;
constexpr int stateIntegerWidth = 5;

/// One character for each file kind from 1 to 20: '1' when the position has a file of that kind, '0' when not.
using KindFlags = FixedText<20>;

/// "MM/DD/YYY", the year counted from 1900.
std::string storedDateForm(const os::LocalTime& time);

/// The day of a file's last change in `storedDateForm`; empty when there is no such file.
std::string storedDateOf(std::string_view path);

/// The 400 bytes of a position. Other programs write them too, so whatever is not set stays byte for byte.
class PositionRecord {
public:
    static constexpr int size = 400;

    /// A run of columns, counted from 1.
    struct Field {
        int column = 1;
        int width = 0;
    };

    static constexpr Field kinds{1, KindFlags::width};
    static constexpr Field version{81, 5}; ///< of the program that wrote the record, in place of integer 13
    static constexpr Field holder{96, 50};
    static constexpr Field creator{146, 50};
    static constexpr Field created{196, 25};
    static constexpr Field changed{221, 25};
    static constexpr Field title1{246, titleWidth};
    static constexpr Field title2{296, titleWidth};
    static constexpr Field name{346, positionNameWidth};
    static constexpr Field programCode{362, programCodeWidth};
    static constexpr Field shortText{367, shortTextWidth};
    /// State integer 1 to 15.
    static constexpr Field integer(int number) { return {21 + (number - 1) * stateIntegerWidth, stateIntegerWidth}; }

    /// A free record.
    PositionRecord() = default;
    /// Throws `DataError` unless there are exactly 400 bytes.
    static PositionRecord parse(std::string_view bytes);
    std::string_view write() const { return bytes_; }

    /// The whole field.
    std::string raw(Field field) const;
    /// The field up to its first NUL, without trailing blanks.
    std::string text(Field field) const;
    /// Cuts or pads `text` to the field.
    void set(Field field, std::string_view text);
    /// Sets a date field to a text in `storedDateForm`, or blanks it.
    void setDate(Field field, std::string_view date);

    bool isFree() const;
    bool hasKind(int kind) const { return bytes_.at(kind) == '1'; }
    /// Whether the input was brought to its end, and not just saved for the time being.
    bool isComplete() const;

    /// Whether columns 96 to 245 still hold the reals of the older layout, in place of holder, creator and dates.
    bool hasOlderLayout() const;
    bool hasDates() const;
    /// Gives the record a free lock, an unknown creator, and `date` as both its dates.
    void convert(std::string_view date);

    /// Whether somebody other than `user` holds the position. User names are Windows text.
    bool isHeldByOther(std::string_view user) const;
    void lock(std::string_view user);
    /// Leaves a record of the older layout alone.
    void unlock();

    bool operator==(const PositionRecord&) const = default;

private:
    FixedText<size> bytes_;
};

} // namespace vx
