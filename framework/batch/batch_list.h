// The batch list `STAP`: the positions that a batch run computes. See docs/formats/hand_over.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

constexpr std::string_view batchListName = "stap";

/// Stands for the name of an unused entry. No position may have it.
constexpr std::string_view freeEntryName = "xxxxxxxxxxxxxxxx";

struct BatchEntry {
    std::string name;
    std::string programCode;
    int number = 0;
    std::optional<int> mark; ///< none while the position waits for its turn

    bool operator==(const BatchEntry&) const = default;
};

/// The used records of the file, in their order.
struct BatchList {
    static constexpr int capacity = 60;

    std::vector<BatchEntry> entries;

    /// Throws `DataError` when a used record holds no position number.
    static BatchList parse(std::string_view bytes);
    /// Always 60 records. Throws `Error` when there are more entries.
    std::string write() const;
};

} // namespace vx
