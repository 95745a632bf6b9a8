#pragma once

#include <string>
#include <vector>

namespace Bramblewick::Benchmarks {

/// Runs a program to its end and gives its standard output. Throws when it fails.
std::string OutputOf(const std::vector<std::string>& command);

} // namespace Bramblewick::Benchmarks
