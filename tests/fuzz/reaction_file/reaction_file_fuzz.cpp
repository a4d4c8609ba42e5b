// Every reaction that is accepted has its support, its load, a unit and a finite value.
#include "companions/bindlink/reactions.h"
#include "tests/support/fuzz.h"

#include <cmath>
#include <cstdlib>

void fuzz(std::string_view input) {
    const vx::Reactions reactions = vx::Reactions::parse(input);
    for (const auto& [key, reaction] : reactions.values)
        if (!reactions.supports.contains(key.support) || !reactions.loads.contains(key.load) ||
            vx::unitName(reaction.unit).empty() || !std::isfinite(reaction.value))
            std::abort();
}
