#pragma once

#include "helpcenter/elements/ButtonElement.h"

namespace Bramblewick::JovCenterTool {

class LikeButton : public ButtonElement {};

/// Asks once whether an article helped, and tells the game server.
class RatingElement : public BaseElement {
public:
    static void Describe(Fields<RatingElement>& fields);

    std::string ArticleTitleText;

    void Like() { Rate(true); }
    void Dislike() { Rate(false); }

    void ApplyTheme() override;

protected:
    void OnElementStart() override;

private:
    void Rate(bool wasUseful);

    Ref<TextElement> _textElement;
    Ref<LikeButton> _likeButton;
    Ref<LikeButton> _dislikeButton;
};

} // namespace Bramblewick::JovCenterTool
