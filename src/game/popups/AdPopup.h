#pragma once

#include "game/popups/PopUp.h"

namespace Bramblewick {

class Button;
class Image;
class Label;

/// A simulated ad. It can be closed five seconds after it was first shown, and closing it pays the reward.
class AdPopup : public PopUp {
public:
    static void Describe(Fields<AdPopup>& fields);

    void Init(std::string currencyName, int currencyAmount);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    Routine CountdownAd();
    void OnCloseClick();
    void OnOpenAppClick();

    Ref<Image> _closeCircle;
    Ref<Label> _closeText;
    Ref<Button> _closeButton;
    Ref<Button> _openAppButton;
    std::string _appLink;
    bool _allowClose = false;
    std::string _currencyName;
    int _currencyAmount = 0;
};

} // namespace Bramblewick
