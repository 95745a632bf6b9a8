/*
 * Asks whether an article was useful and reports the answer as a tracked event. At start each
 * button gets its handler; both end in Rate, which sends the article's title with the answer.
 * ArticleTitleText must be set before the click, or the event carries an empty title.
 */
#include "helpcenter/screens/RatingElement.h"

#include "engine/core/Text.h"
#include "helpcenter/JovCenter.h"
#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool {

void RatingElement::Describe(Fields<RatingElement>& fields) {
    fields.Inherit<BaseElement>()
        .Add("_textElement", &RatingElement::_textElement)
        .Add("_likeButton", &RatingElement::_likeButton)
        .Add("_dislikeButton", &RatingElement::_dislikeButton);
}

void RatingElement::ApplyTheme() {
    _textElement->ApplyTheme();
    _likeButton->ApplyTheme();
    _dislikeButton->ApplyTheme();
    SetBackgroundColor(Theme().TextBackgroundColor());
}

void RatingElement::OnElementStart() {
    _textElement->SetText(Localisation::GetString("article_rating_question"));
    _likeButton->OnClick().Add(this, &RatingElement::Like);
    _dislikeButton->OnClick().Add(this, &RatingElement::Dislike);
}

void RatingElement::Rate(bool wasUseful) {
    JovCenter::TrackCustomEvent("HelpCenterRating", {{"Article", ArticleTitleText}, {"Liked", Text::From(wasUseful)}});
    // With both buttons gone the question cannot be clicked again, and nothing here shows them a
    // second time.
    _likeButton->Hide();
    _dislikeButton->Hide();
    _textElement->SetText(Localisation::GetString("article_rating_thanks"));
}

} // namespace Bramblewick::JovCenterTool
