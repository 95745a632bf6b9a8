/*
 * Rewrites SVG shapes in place, so that outlines which end where they began carry no closing
 * command. A walk over the tree hands circles, ellipses and rounded rectangles to functions that
 * work out an equal path and turn the element into it. Paths go to a scanner that follows the
 * current point through the data and reports which closings can be blanked. The helpers answer
 * with an empty optional or list when they cannot read their input, and the element then stays
 * untouched.
 */
#include "engine/render/SvgOutlines.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bramblewick::SvgOutlines {

namespace {

/// The share of a radius at which a cubic curve's handles make it the closest match of a quarter circle.
constexpr double Kappa = 0.5522847498;

// Takes the value only if the number fills it from end to end, once outer blanks are trimmed: "
// 12.5 " gives 12.5, while "12px", "50%" and an empty value give none.
std::optional<double> PlainNumber(const pugi::xml_attribute& attribute) {
    std::string_view text = attribute.value();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    double number = 0;
    // This call knows no locale, so the decimal sign is a point everywhere. It also reads "inf"
    // and "nan", which the finiteness test below turns away.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? std::optional(number)
                                                                                             : std::nullopt;
}

/// A missing coordinate is zero; one that is there must be a plain number.
std::optional<double> Coordinate(const pugi::xml_node& shape, const char* name) {
    const pugi::xml_attribute attribute = shape.attribute(name);
    return attribute ? PlainNumber(attribute) : std::optional(0.0);
}

// Starts at the end of the positive x axis and takes four quarter curves, first towards larger y.
// With centre 0,0 and both radii 10 the first is "C10 5.52 5.52 10 0 10", digits shortened. The
// last curve ends on the same two arguments as the opening move, so the ends meet exactly.
std::string EllipseOutline(double cx, double cy, double rx, double ry) {
    const double kx = rx * Kappa;
    const double ky = ry * Kappa;
    return fmt::format(
        "M{0} {1}C{0} {2} {3} {4} {5} {4}C{6} {4} {7} {2} {7} {1}C{7} {8} {6} {9} {5} {9}C{3} {9} {0} {8} "
        "{0} {1}",
        cx + rx, cy, cy + ky, cx + kx, cy + ry, cx, cx - kx, cx - rx, cy - ky, cy - ry);
}

/// Clockwise from the end of the top edge's rounding. A straight edge of no length is left out, as its line would be
/// as dear as a closing one.
std::string RoundedRectangleOutline(double x, double y, double width, double height, double rx, double ry) {
    const double left = x + rx;
    const double right = x + width - rx;
    const double top = y + ry;
    const double bottom = y + height - ry;
    // How far a handle lies from the corner of the box, not from the curve's end: a radius of 10
    // leaves about 4.48.
    const double hx = rx * (1 - Kappa);
    const double hy = ry * (1 - Kappa);
    const auto edge = [](char axis, double from, double to) {
        return from == to ? std::string() : fmt::format("{0}{1}", axis, to);
    };
    return fmt::format("M{0} {1}{2}C{3} {1} {4} {5} {4} {6}{7}C{4} {8} {3} {9} {10} {9}{11}C{12} {9} {13} {8} {13} "
                       "{14}{15}C{13} {5} {12} {1} {0} {1}",
                       left, y, edge('H', left, right), x + width - hx, x + width, y + hy, top, edge('V', top, bottom),
                       y + height - hy, y + height, right, edge('H', right, left), x + hx, x, bottom,
                       edge('V', bottom, top));
}

// The element keeps its place and its other attributes, such as fill or transform. Names in the
// list that it does not have are passed over, so one list can serve both circles and ellipses.
void BecomePath(pugi::xml_node shape, const std::string& outline, std::initializer_list<const char*> dropped) {
    for (const char* name : dropped) {
        shape.remove_attribute(name);
    }
    shape.set_name("path");
    shape.append_attribute("d") = outline.c_str();
}

void RewriteEllipse(pugi::xml_node shape, bool isCircle) {
    const std::optional<double> cx = Coordinate(shape, "cx");
    const std::optional<double> cy = Coordinate(shape, "cy");
    const std::optional<double> rx = Coordinate(shape, isCircle ? "r" : "rx");
    const std::optional<double> ry = Coordinate(shape, isCircle ? "r" : "ry");
    // An empty optional compares as less than any number, so these tests turn away unreadable
    // radii along with zero, negative and missing ones.
    if (cx && cy && rx > 0.0 && ry > 0.0) {
        BecomePath(shape, EllipseOutline(*cx, *cy, *rx, *ry), {"cx", "cy", "r", "rx", "ry"});
    }
}

void RewriteRectangle(pugi::xml_node shape) {
    const std::optional<double> x = Coordinate(shape, "x");
    const std::optional<double> y = Coordinate(shape, "y");
    const std::optional<double> width = Coordinate(shape, "width");
    const std::optional<double> height = Coordinate(shape, "height");
    const bool hasRx = shape.attribute("rx");
    const bool hasRy = shape.attribute("ry");
    if (!x || !y || !(width > 0.0) || !(height > 0.0) || (!hasRx && !hasRy)) {
        return;
    }
    // One rounding that is given stands for both.
    std::optional<double> rx = Coordinate(shape, hasRx ? "rx" : "ry");
    // The presence checks decide which name is read, so a rounding that is given but unreadable is
    // not replaced by the other one.
    std::optional<double> ry = Coordinate(shape, hasRy ? "ry" : "rx");
    if (!(rx > 0.0) || !(ry > 0.0)) {
        return;
    }
    // A rounding reaches at most to the middle of its side. Width 20 with rx 15 becomes 10, the
    // two roundings then meet and the straight edge between them vanishes; unclamped, the edge
    // would run backwards.
    rx = std::min(*rx, *width / 2);
    ry = std::min(*ry, *height / 2);
    BecomePath(shape, RoundedRectangleOutline(*x, *y, *width, *height, *rx, *ry),
               {"x", "y", "width", "height", "rx", "ry"});
}

/// Reads path data far enough to know where each closing command leaves from.
class PathScanner {
public:
    // Keeps a view, so the data must outlive the scanner. Reading moves on through it and does not
    // rewind: one scanner serves one scan.
    explicit PathScanner(std::string_view data) : _data(data) {}

    /// The closings that leave from their start exactly and are followed by an absolute move or the end: after any
    /// other command the point the closing returned to would matter. None if the data is not understood.
    std::vector<std::size_t> EmptyClosings() {
        std::vector<std::size_t> found;
        // The offset of a closing that leaves from its start but still waits for what follows. In
        // "M0 0L5 0L0 0Z" the Z at offset 12 is found, as the data ends there; with "l3 3" after
        // it, the small letter discards it.
        std::optional<std::size_t> pending;
        char command = 0;
        for (SkipSeparators(); _at < _data.size(); SkipSeparators()) {
            const char next = _data[_at];
            if (std::isalpha(static_cast<unsigned char>(next))) {
                if (pending && next == 'M') {
                    found.push_back(*pending);
                }
                pending.reset();
                command = next;
                ++_at;
                if (command == 'Z' || command == 'z') {
                    // The comparison is exact on purpose: across even a tiny gap the closing draws
                    // a line that belongs to the picture.
                    if (_point == _start) {
                        pending = _at - 1;
                    }
                    // A closing takes the current point back to the start, and relative commands
                    // after it count from there.
                    _point = _start;
                    continue;
                }
            } else if (command == 0 || command == 'Z' || command == 'z') {
                return {};
            }
            // A turn that met no letter repeats the last command, so "L1 1 2 2" is read as two
            // segments.
            if (!Segment(command)) {
                return {};
            }
            if (command == 'M' || command == 'm') {
                // Set after the move's first pair alone. The switch to a line command below keeps
                // further pairs from shifting the start.
                _start = _point;
                // Further pairs after a move are lines.
                command = command == 'M' ? 'L' : 'l';
            }
        }
        if (pending) {
            found.push_back(*pending);
        }
        return found;
    }

private:
    /// Reads one segment's numbers and moves to its end.
    bool Segment(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
        case 'L':
        case 'T':
            return EndAt(relative);
        case 'H':
            return Move(relative, 0);
        case 'V':
            return Move(relative, 1);
        case 'S':
        case 'Q':
            // One handle, then the end. A cubic has two handles, and an arc has two radii and a
            // rotation ahead of its flags.
            return Skip(2) && EndAt(relative);
        case 'C':
            return Skip(4) && EndAt(relative);
        case 'A':
            return Skip(3) && Flag() && Flag() && EndAt(relative);
        default:
            return false;
        }
    }

    // Both numbers are read before the point changes, so a relative pair counts from the previous
    // end: from 3,4 "l2 1" leads to 5,5.
    bool EndAt(bool relative) {
        const std::optional<double> x = Number();
        const std::optional<double> y = x ? Number() : std::nullopt;
        if (!y) {
            return false;
        }
        _point = glm::dvec2(*x, *y) + (relative ? _point : glm::dvec2(0));
        return true;
    }

    // Axis 0 is x and 1 is y; the other coordinate stays as it was.
    bool Move(bool relative, int axis) {
        const std::optional<double> value = Number();
        if (value) {
            _point[axis] = *value + (relative ? _point[axis] : 0);
        }
        return value.has_value();
    }

    // Handles and radii have no say in where a segment ends, so they are read just to get past
    // them and to see that they are there.
    bool Skip(int count) {
        for (int number = 0; number < count; ++number) {
            if (!Number()) {
                return false;
            }
        }
        return true;
    }

    /// The decoder reads "a5 5 0 015 5" as one number where the flags stand, so a flag must end where it begins.
    bool Flag() {
        SkipSeparators();
        if (_at >= _data.size() || (_data[_at] != '0' && _data[_at] != '1')) {
            return false;
        }
        ++_at;
        return _at == _data.size() || (!std::isdigit(static_cast<unsigned char>(_data[_at])) && _data[_at] != '.');
    }

    // Stops at the first character that cannot continue the number, so "3-4" yields 3 and then -4,
    // and "1.5.5" yields 1.5 and then .5. A leading plus is stepped over because the conversion
    // refuses it.
    std::optional<double> Number() {
        SkipSeparators();
        if (_at < _data.size() && _data[_at] == '+') {
            ++_at;
        }
        double number = 0;
        const auto [end, error] = std::from_chars(_data.data() + _at, _data.data() + _data.size(), number);
        if (error != std::errc()) {
            return std::nullopt;
        }
        _at = static_cast<std::size_t>(end - _data.data());
        return number;
    }

    void SkipSeparators() {
        while (_at < _data.size() && (std::isspace(static_cast<unsigned char>(_data[_at])) || _data[_at] == ',')) {
            ++_at;
        }
    }

    std::string_view _data;
    std::size_t _at = 0;
    // Where the last segment ended, in absolute coordinates even after relative commands.
    glm::dvec2 _point{0};
    // Where the current outline began, and where a closing returns to.
    glm::dvec2 _start{0};
};

void RewritePath(pugi::xml_node shape) {
    pugi::xml_attribute data = shape.attribute("d");
    const std::string_view original = data.value();
    if (original.find_first_of("Zz") == std::string_view::npos) {
        return;
    }
    const std::vector<std::size_t> closings = PathScanner(original).EmptyClosings();
    if (closings.empty()) {
        return;
    }
    // The view points into the attribute's own storage, so the edit is made on a copy and assigned
    // at the end.
    std::string text(original);
    for (const std::size_t at : closings) {
        // A blank of the same length keeps the offsets still to come valid, and it separates the
        // neighbouring commands.
        text[at] = ' ';
    }
    data = text.c_str();
}

} // namespace

void LeaveOutEmptyClosings(pugi::xml_node svg) {
    struct Walker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            // This points into the node, whose name a rewrite changes, so it is not read again
            // after one.
            const std::string_view name = node.name();
            if (name == "circle" || name == "ellipse") {
                RewriteEllipse(node, name == "circle");
            } else if (name == "rect") {
                RewriteRectangle(node);
            } else if (name == "path") {
                RewritePath(node);
            }
            // False would end the whole walk here.
            return true;
        }
    } walker;
    svg.traverse(walker);
}

} // namespace Bramblewick::SvgOutlines
