/*
 * Expands and collapses one article below its title. The body and rating are made on demand by
 * `AddHiddenSibling` and kept for later calls, and `SetExpanded` brings both of them and the icon
 * in line with `_isActive`. Clicks go through `ToggleBody`, which also sends an event.
 */
#include "helpcenter/screens/ArticleToggleElement.h"

#include "helpcenter/JovCenter.h"
#include "helpcenter/screens/HelpCenterWrapper.h"
#include "helpcenter/screens/RatingElement.h"

namespace Bramblewick::JovCenterTool {

void ArticleToggleElement::Describe(Fields<ArticleToggleElement>& fields) {
    fields.Inherit<ButtonElement>()
        .Add("_activeIconSprite", &ArticleToggleElement::_activeIconSprite)
        .Add("_inactiveIconSprite", &ArticleToggleElement::_inactiveIconSprite);
}

template <class Element>
Ref<Element> ArticleToggleElement::AddHiddenSibling(int placesBelow) {
    // Made at the first need and kept, so that both parts share it and `OnDestroyed` can dispose
    // of it.
    if (!_factory) {
        _factory.emplace(JovCenter::HelpCenter()->ElementSource());
    }
    // Placed relative to the title: at sibling index 4, the body asks for 5 and the rating for 6.
    const Ref<Element> element =
        _factory->AddElement<Element>(*Object().Parent(), Object().SiblingIndex() + placesBelow);
    if (element) {
        element->Hide();
    }
    return element;
}

void ArticleToggleElement::ToggleBody(bool forceActive) {
    // With `forceActive` the article ends expanded whatever it was before; without it, the state
    // flips, so a collapsed one sends `ToggleOn`.
    _isActive = forceActive || !_isActive;
    const auto type = _isActive ? JovCenterEventType::ToggleOn : JovCenterEventType::ToggleOff;
    JovCenter::TriggerEvent({fmt::format("Article_{0}", Text()), type});
    SetExpanded(_isActive);
}

void ArticleToggleElement::SetBodyText(std::string_view text) {
    if (const Ref<TextElement> body = GetArticleBodyTextElement()) {
        body->SetText(text);
    }
}

Ref<TextElement> ArticleToggleElement::GetArticleBodyTextElement() {
    // A failed creation leaves this null, so the next call tries again.
    if (!_articleBodyText) {
        _articleBodyText = AddHiddenSibling<TextElement>(1);
    }
    return _articleBodyText;
}

Ref<RatingElement> ArticleToggleElement::GetArticleBodyRatingElement() {
    if (!_articleBodyRating) {
        _articleBodyRating = AddHiddenSibling<RatingElement>(2);
        if (_articleBodyRating) {
            // Copied once, when the rating is made, so the title must have its text by then.
            _articleBodyRating->ArticleTitleText = Text();
        }
    }
    return _articleBodyRating;
}

void ArticleToggleElement::OnElementStart() {
    UpdateActionIcon();
    OnClick().Add(this, [this] { ToggleBody(); });
}

void ArticleToggleElement::OnDestroyed() {
    if (_factory) {
        _factory->Dispose();
    }
    _articleBodyText = nullptr;
}

void ArticleToggleElement::SetExpanded(bool expanded) {
    _isActive = expanded;
    // The getters make parts that don't exist yet, even when collapsing. The body comes first, as
    // the rating's place counts on it.
    const Ref<BaseElement> parts[] = {GetArticleBodyTextElement(), GetArticleBodyRatingElement()};
    for (const Ref<BaseElement>& part : parts) {
        if (part) {
            part->Object().SetActive(expanded);
        }
    }
    UpdateActionIcon();
}

void ArticleToggleElement::UpdateActionIcon() {
    if (ActionIcon()) {
        ActionIcon()->SetSprite(_isActive ? _activeIconSprite : _inactiveIconSprite);
    }
}

} // namespace Bramblewick::JovCenterTool
