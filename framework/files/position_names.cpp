// The names of a position's files.
#include "framework/files/position_names.h"

#include "base/format.h"

namespace vx {

namespace {

constexpr int largestPosition = 9999;
constexpr int largestExtension = 999;
/// Output files follow the extensions of the data files.
constexpr int outputExtensionBase = 100;

} // namespace

std::string Posnsr(int position, int kind) {
    // An overflowing field would be filled with asterisks, which make a wildcard of the name.
    if (position < 0 || position > largestPosition || kind < 0 || kind > largestExtension)
        throw Error("Für Position " + std::to_string(position) + " und Dateiart " + std::to_string(kind) +
                    " lässt sich kein Dateiname bilden.");
    return formatted("('dat',I4.4,'.',I3.3)", position, kind);
}

OutputFile Pofnz(const PathTable& paths, int position, std::int16_t& counter, OutputCounter kind) {
    const bool restart = kind == OutputCounter::BatchRun && (counter < 1 || counter > largestExtension);
    const int next = (restart ? 1 : counter) + 1;
    // A counter below zero would name one of the position's data files.
    if (next < 1 || next + outputExtensionBase > largestExtension)
        throw Error("Für Position " + std::to_string(position) + " ist keine Nummer für eine Bilddatei mehr frei.");
    const std::string name = Posnsr(position, next + outputExtensionBase);
    counter = static_cast<std::int16_t>(next);
    return {name, paths.fullName(PathGroup::Project, name)};
}

} // namespace vx
