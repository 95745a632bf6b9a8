#include "engine/render/Bitmap.h"
#include "engine/render/SvgOutlines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace Bramblewick {
namespace {

using namespace testing;

std::string Printed(std::string_view svg, bool rewrites = true) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(svg.data(), svg.size()));
    if (rewrites) {
        SvgOutlines::LeaveOutEmptyClosings(document.child("svg"));
    }
    std::ostringstream text;
    document.print(text, "", pugi::format_raw);
    return text.str();
}

int LargestDifference(const Bitmap& first, const Bitmap& second) {
    int largest = 0;
    for (int y = 0; y < first.Height(); ++y) {
        for (int x = 0; x < first.Width(); ++x) {
            const Pixel& a = first.At(x, y);
            const Pixel& b = second.At(x, y);
            largest =
                std::max({largest, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
        }
    }
    return largest;
}

std::string Drawing(std::string_view shapes) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>{0}</svg>",
                       shapes);
}

TEST(SvgOutlinesTest, ShapesThatReturnToTheirStartLoseTheirClosingAndKeepTheirPixels) {
    const std::string original =
        Drawing("<circle cx='20' cy='20' r='14' fill='#c04030'/>"
                "<circle cx='60' cy='22' r='12' fill='none' stroke='#203080' stroke-width='4'/>"
                "<ellipse cx='30' cy='70' rx='18' ry='9' fill='#30a050' transform='rotate(20 30 70)'/>"
                "<rect x='50' y='44' width='40' height='16' rx='8' fill='#e0c020' stroke='#402010' stroke-width='2'/>"
                "<rect x='52' y='66' width='30' height='24' ry='5' fill='#8040c0'/>"
                "<path d='M10 40 L30 40 L20 56 L10 40 Z M34 44 h8 v8 h-8 v-8 z' fill='#d070a0' stroke='#000' "
                "stroke-width='1.5'/>"
                "<path d='m70 4 a6 6 0 1 0 12 0 a6 6 0 1 0 -12 0z' fill='#50b0d0'/>");
    const std::string rewritten = Printed(original);

    EXPECT_THAT(rewritten, Not(AnyOf(HasSubstr("<circle"), HasSubstr("<ellipse"), HasSubstr("rx="))));
    EXPECT_THAT(rewritten, Not(AnyOf(HasSubstr("Z"), HasSubstr("z"))));
    EXPECT_LE(LargestDifference(Bitmap::Decode(original), Bitmap::Decode(rewritten)), 1);
}

TEST(SvgOutlinesTest, WhatItCannotReadOrWouldChangeStaysAsItIs) {
    const std::string untouched = Drawing(
        // A closing that draws the third edge, one that a line follows, one that a relative move follows (the point
        // it returns to counts), and ends that only nearly meet.
        "<path d='M10 10 L40 10 L25 30 Z'/>"
        "<path d='M50 10 L80 10 L50 10 Z L60 40'/>"
        "<path d='M10 70 L40 70 L10 70 Z m0 5 l30 0 l0 5 z'/>"
        "<path d='M10 10 L60 10 L60 60 L10 10.00009 Z'/>"
        // Arc flags without separators, which the decoder reads as one number.
        "<path d='M50 50 a20 20 0 0140 0 a20 20 0 01-40 0 Z'/>"
        // Not understood: a stray letter, a number without its command, a half pair.
        "<path d='M10 50 L40 50 Q40 60 L10 50 Z'/>"
        "<path d='20 20 L10 50 L20 20 Z'/>"
        "<path d='M10 60 L40 60 L10'/>"
        // Units, a plain rectangle, and shapes with nothing to draw.
        "<circle cx='50%' cy='50' r='10'/>"
        "<rect x='5' y='80' width='20' height='10'/>"
        "<rect x='5' y='80' width='0' height='10' rx='2'/>"
        "<ellipse cx='5' cy='5' rx='0' ry='3'/>");
    EXPECT_EQ(Printed(untouched), Printed(untouched, false));
}

} // namespace
} // namespace Bramblewick
