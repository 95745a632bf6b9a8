#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>

namespace Bramblewick {

/// Takes over a label's drawing, to add a caret or to scroll the text.
class ILabelPainter {
public:
    virtual void Paint(DrawList& list, const UiState& state) const = 0;

protected:
    ~ILabelPainter() = default;
};

/// Shows a text, by default centred and wrapped. Pointers pass through it unless it is made a hit target.
class Label : public Graphic {
public:
    static void Describe(Fields<Label>& fields);

    Label();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void SetRichText(bool richText);

    /// Shows only so many characters, markup not counted. The limit stays when the text changes.
    std::optional<int> VisibleCharacters;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    /// No shadow at (0, 0).
    Vec2 ShadowOffset{};
    Color ShadowColor{0, 0, 0, 0.35f};

    /// Code points without the markup.
    int CharacterCount() const;

    float PreferredSize(Axis axis) const override;
    void Draw(DrawList& list, const UiState& state) const override;

    const TextLayout& Shaped() const;
    void SetPainter(Ref<ILabelPainter> painter) { _painter = std::move(painter); }
    /// Draws the text into any box of the object's space.
    void DrawText(DrawList& list, const UiState& state, const Rect& box) const;

private:
    template <auto Member>
    using StyleValue = std::remove_cvref_t<decltype(TextStyle().*Member)>;

    template <auto Member>
    static void DescribeStyle(Fields<Label>& fields, const char* name);
    template <auto Member>
    StyleValue<Member> StyleMember() const {
        return _style.*Member;
    }
    template <auto Member>
    void SetStyleMember(StyleValue<Member> value);

    void Invalidate();

    std::string _text;
    TextStyle _style;
    Ref<ILabelPainter> _painter;
    mutable TextLayout _layout;
    mutable bool _layoutIsStale = true;
};

} // namespace Bramblewick
