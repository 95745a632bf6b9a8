/*
 * Collects the benchmarks' figures in one list for the whole process and prints them as a table
 * with aligned columns.
 */
#include "harness/Figures.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Bramblewick::Benchmarks {
namespace {

constexpr std::size_t Columns = 4;
using Row = std::array<std::string, Columns>;

OrderedMap<std::string, Figure> figures;

std::string Amount(std::optional<double> value, const std::string& unit) {
    if (!value) {
        return "-";
    }
    // From 100 on, decimals are dropped; below that, three significant digits are kept.
    const std::string number = std::abs(*value) >= 100 ? Text::Fixed(*value, 0) : Text::General(*value, 3);
    return unit.empty() ? number : number + ' ' + unit;
}

Row RowOf(const Figure& figure) {
    // A result equal to the target meets it. Written as a negation so that a result that is not a
    // number counts as missed.
    const bool missed = figure.Target && !(figure.Result <= *figure.Target);
    return {figure.Name, Amount(figure.Floor, figure.Unit), Amount(figure.Target, figure.Unit),
            Amount(figure.Result, figure.Unit) + (missed ? " (missed)" : "")};
}

} // namespace

void Report(Figure figure) {
    const std::string name = figure.Name;
    figures[name] = std::move(figure);
}

std::string FigureTable() {
    // The empty second row holds the place of the rule under the heading.
    std::vector<Row> rows{{"Figure", "Floor", "Target", "Result"}, {}};
    for (const auto& [name, figure] : figures) {
        rows.push_back(RowOf(figure));
    }

    std::vector<std::string> lines(rows.size(), "|");
    for (std::size_t column = 0; column < Columns; ++column) {
        std::size_t width = 0;
        for (const Row& row : rows) {
            width = std::max(width, Text::Length(row[column]));
        }
        // Dashes come after the width is known: a widest cell of 6 characters gets 6 dashes, and
        // shorter cells are padded to 6.
        rows[1][column].assign(width, '-');
        for (std::size_t i = 0; i < rows.size(); ++i) {
            lines[i] += fmt::format(" {:{}} |", rows[i][column], width);
        }
    }
    return Text::Join(lines, "\n") + '\n';
}

} // namespace Bramblewick::Benchmarks
