// Merging an update into the profile library; see docs/formats/profile_library.md.
#pragma once

#include "section/profiles/library.h"

namespace vx {

constexpr std::string_view libraryUpdateFile = "qwerte_n.neu";
constexpr std::string_view oldLibraryFile = "qwerte.bib";

/// A library of the old format, whose families have no shape kind. Throws `DataError`.
ProfileLibrary parseOldProfileLibrary(std::string_view bytes);

/// Replaces the library's standard families by those of the update, and keeps the user's behind them. Throws `Error`,
/// and then no file has changed.
void libmerge();

} // namespace vx
