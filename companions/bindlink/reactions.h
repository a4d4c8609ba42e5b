// The support reactions that a position offers to others; see docs/formats/load_binding.md.
#pragma once

#include "companions/bindlink/bindlink.h"

#include <compare>
#include <map>
#include <string>
#include <string_view>

namespace vx {

/// Appended to the name of a position's data files.
constexpr std::string_view reactionFileExtension = ".017";

/// "kN", "kNm" or "kNm2"; empty for any other number.
std::string_view unitName(int unit);

/// The numbers by which a binding finds its reaction again, also after the source was computed anew.
struct ReactionKey {
    int support = 0;
    int load = 0;
    int reaction = 0;

    auto operator<=>(const ReactionKey&) const = default; // NOLINT(modernize-use-nullptr): found in the generated body
};

struct Reaction {
    std::string name;
    BindUnit unit = BindKilonewton;
    double value = 0;
};

/// Names are DOS text. Every reaction's support and load has a name.
struct Reactions {
    std::map<int, std::string> supports;
    std::map<int, std::string> loads;
    std::map<ReactionKey, Reaction> values;

    /// Throws `DataError`, naming the line.
    static Reactions parse(std::string_view bytes);
};

} // namespace vx
