// What the build's converters share. Their paths are those of the source and build trees, not DOS paths.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vx {

/// Both throw `Error`.
std::string readSourceFile(const std::filesystem::path& path);
void writeOutputFile(const std::filesystem::path& path, const std::string& bytes);

/// The whole of a program `converter SOURCE OUTPUT`; returns its exit code.
int runConverter(int argc, char** argv, const std::function<std::string(const std::string& source)>& convert);

} // namespace vx
