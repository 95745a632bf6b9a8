#pragma once

#include <pugixml.hpp>

namespace Bramblewick::SvgOutlines {

/// The SVG decoder closes every outline with a straight line back to where it began, also when the outline is already
/// there, and flattens that line of no length as finely as it can: two thousand steps for each circle, ellipse,
/// rounded rectangle and path that ends at its start. That is about half of decoding a drawing made of such shapes.
///
/// This turns those shapes into paths that end at their start and leave out the closing command. The pixels stay the
/// same: a fill closes itself, and a stroke whose ends meet is joined as a closed one. Shapes given in units other than
/// plain numbers, path data the scanner does not understand, and closings that a relative command follows are left as
/// they are.
void LeaveOutEmptyClosings(pugi::xml_node svg);

} // namespace Bramblewick::SvgOutlines
