/*
 * Shapes a text on demand and draws it, shaded and greyed by the inherited state. The setters
 * compare first, and a real change marks the shaped text stale and requests a layout. The next
 * measuring, counting or drawing goes through `Shaped`, which shapes the text once and keeps the
 * result.
 */
#include "engine/ui/Label.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

namespace {

Color Greyed(Color color, float amount) {
    // The weights add up to 1, so a grey keeps its value, while full red becomes a grey of 0.299
    // at an amount of 1. Alpha stays as it was.
    const float luminance = 0.299f * color.R + 0.587f * color.G + 0.114f * color.B;
    return Lerp(color, Color{luminance, luminance, luminance, color.A}, amount);
}

} // namespace

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Graphic>()
        .Property("text", &Label::Text, &Label::SetText)
        .Add("outline", &Label::OutlineWidth)
        .Add("outlineColor", &Label::OutlineColor)
        .Add("shadow", &Label::ShadowOffset)
        .Add("shadowColor", &Label::ShadowColor);
    DescribeStyle<&TextStyle::Font>(fields, "font");
    DescribeStyle<&TextStyle::Size>(fields, "size");
    DescribeStyle<&TextStyle::Bold>(fields, "bold");
    DescribeStyle<&TextStyle::Italic>(fields, "italic");
    DescribeStyle<&TextStyle::Horizontal>(fields, "align");
    DescribeStyle<&TextStyle::Vertical>(fields, "verticalAlign");
    DescribeStyle<&TextStyle::Wrap>(fields, "wrap");
    DescribeStyle<&TextStyle::Overflow>(fields, "overflow");
    DescribeStyle<&TextStyle::LineSpacing>(fields, "lineSpacing");
    DescribeStyle<&TextStyle::AutoSize>(fields, "autoSize");
    DescribeStyle<&TextStyle::MinSize>(fields, "minSize");
    DescribeStyle<&TextStyle::RichText>(fields, "richText");
}

template <auto Member>
void Label::DescribeStyle(Fields<Label>& fields, const char* name) {
    // One member pointer yields both accessors, so a style value set by its field name passes the
    // same change check.
    fields.Property(name, &Label::StyleMember<Member>, &Label::SetStyleMember<Member>);
}

template <auto Member>
void Label::SetStyleMember(StyleValue<Member> value) {
    if (_style.*Member != value) {
        _style.*Member = std::move(value);
        Invalidate();
    }
}

Label::Label() : _style{.Size = 40, .Horizontal = HorizontalAlignment::Center, .Vertical = VerticalAlignment::Middle} {
    SetHitTarget(false);
}

void Label::SetText(std::string_view text) {
    if (_text != text) {
        _text = text;
        Invalidate();
    }
}

void Label::SetStyle(const TextStyle& style) {
    if (_style != style) {
        _style = style;
        Invalidate();
    }
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    SetStyleMember<&TextStyle::Horizontal>(horizontal);
    SetStyleMember<&TextStyle::Vertical>(vertical);
}

void Label::SetRichText(bool richText) {
    SetStyleMember<&TextStyle::RichText>(richText);
}

void Label::Invalidate() {
    // Both steps are needed: the flag has the text shaped again, and the call lets layouts take up
    // its new size.
    _layoutIsStale = true;
    Layout::Invalidate(*this);
}

const TextLayout& Label::Shaped() const {
    // Reads and clears the flag in one step. Text and style must change only along paths that call
    // `Invalidate`, or the old shape stays in use.
    if (std::exchange(_layoutIsStale, false)) {
        _layout.Set(_text, _style);
    }
    return _layout;
}

int Label::CharacterCount() const {
    return Shaped().CharacterCount();
}

float Label::PreferredSize(Axis axis) const {
    // Rounded up, so that a box of exactly this width never wraps the text.
    return std::ceil(axis == AxisX ? Shaped().PreferredWidth()
                                   : Shaped().PreferredHeight(Object().LocalRect().Width()));
}

void Label::Draw(DrawList& list, const UiState& state) const {
    if (_painter) {
        // A painter that wants the text shown must call `DrawText`; calling `Draw` would lead
        // straight back to the painter.
        _painter->Paint(list, state);
    } else {
        DrawText(list, state, Object().LocalRect());
    }
}

void Label::DrawText(DrawList& list, const UiState& state, const Rect& box) const {
    // Character limit, outline and shadow are handed over at each drawing, so changing them needs
    // no new shaping.
    Shaped().Draw(list, box,
                  {.Tint = Greyed(state.Shade(Tint()), state.Greyscale),
                   .VisibleCharacters = VisibleCharacters,
                   .OutlineWidth = OutlineWidth,
                   .OutlineColor = Greyed(OutlineColor, state.Greyscale),
                   .ShadowOffset = ShadowOffset,
                   .ShadowColor = ShadowColor});
}

} // namespace Bramblewick
