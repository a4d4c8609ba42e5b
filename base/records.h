// The three kinds of record file, as conversions between a file's bytes and its records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// The lines of a text file, ended by CR LF or LF. A byte 0x1A ends the file; the last line needs no line end.
std::vector<std::string> splitLines(std::string_view bytes);

/// The same, but a byte 0x1A is a character like any other.
std::vector<std::string> splitAllLines(std::string_view bytes);

/// A text file of `lines`, each ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

/// The records of a sequential unformatted file. Throws `DataError` when the framing is broken.
std::vector<std::string> splitFramedRecords(std::string_view bytes);

/// A sequential unformatted file of `records`.
std::string joinFramedRecords(const std::vector<std::string>& records);

/// The contents of a direct-access file: records of one length, numbered from 1.
class DirectRecords {
public:
    explicit DirectRecords(int recordLength, std::string bytes = {});

    /// The number of whole records.
    int count() const;

    /// Throws `DataError` when there is no such record.
    std::string_view read(int number) const;

    /// Writes `record`, filled up with `filler`; records that are skipped are filled with it too.
    void write(int number, std::string_view record, char filler = '\0');

    const std::string& bytes() const { return bytes_; }

private:
    std::size_t recordLength_;
    std::string bytes_;
};

} // namespace vx
