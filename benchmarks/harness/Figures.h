#pragma once

#include <optional>
#include <string>

namespace Bramblewick::Benchmarks {

/// One row of the table. Less is better.
struct Figure {
    std::string Name;
    /// Of all three numbers, such as "ms"; empty for a count.
    std::string Unit;
    /// What the bare minimum of the same work costs, measured in the same run.
    std::optional<double> Floor;
    /// The most that is acceptable.
    std::optional<double> Target;
    double Result = 0;
};

/// Adds a row, or replaces the one of the same name, since a benchmark's function may run more than once.
void Report(Figure figure);

/// Every row in the order reported, as a Markdown table.
std::string FigureTable();

} // namespace Bramblewick::Benchmarks
