#pragma once

#include "helpcenter/elements/ButtonElement.h"
#include "helpcenter/elements/ElementFactory.h"

namespace Bramblewick::JovCenterTool {

/// An article's title. A click shows or hides its body and its rating, which are the next two siblings.
class ArticleToggleElement : public ButtonElement {
public:
    static void Describe(Fields<ArticleToggleElement>& fields);

    std::string ArticleId;
    /// The id of the article's section.
    std::string CategoryId;

    /// Expanded.
    bool IsActive() const { return _isActive; }
    void ToggleBody(bool forceActive = false);
    /// Collapses it without an interaction event.
    void HideBody() { SetExpanded(false); }
    void SetBodyText(std::string_view text);

    /// Both are made, inactive, at first use. None when the template is missing.
    Ref<TextElement> GetArticleBodyTextElement();
    Ref<RatingElement> GetArticleBodyRatingElement();

    void ApplyTheme() override { ApplyColors(Theme().ArticleForegroundColor(), Theme().ArticleBackgroundColor()); }

protected:
    void OnElementStart() override;
    void OnDestroyed() override;

private:
    template <class Element>
    Ref<Element> AddHiddenSibling(int placesBelow);

    void SetExpanded(bool expanded);
    void UpdateActionIcon();

    Sprite _activeIconSprite;
    Sprite _inactiveIconSprite;
    std::optional<ElementFactory> _factory;
    Ref<TextElement> _articleBodyText;
    Ref<RatingElement> _articleBodyRating;
    bool _isActive = false;
};

} // namespace Bramblewick::JovCenterTool
