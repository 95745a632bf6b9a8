#pragma once

#include "ui/navigation/views/AnimationViewController.h"

namespace Bramblewick {

class Button;
class TextInput;

/// Asks for one to five stars. Four or five lead to the store page, fewer to a form whose text becomes a mail to the
/// support. However it ends, also when it is closed from outside, the show is recorded.
class RateUsView : public Jov::Core::AsyncNavigationSystem::AnimationViewController {
public:
    static void Describe(Fields<RateUsView>& fields);

    ViewController& Setup(const Jov::Core::AsyncNavigationSystem::ViewData& data) override;
    Async<std::any> Behaviour() override;

    /// Chooses the star with this index, from 0.
    void SetStars(int stars) { _targetStarAmount = stars; }

private:
    static constexpr int NoStar = -1;
    /// A star with a lower index leads to the feedback form.
    static constexpr int _sendFeedbackLimit = 3;

    /// Yields whether the player should be asked for feedback.
    Async<bool> StarsFlow(CancellationToken cancelToken);
    Async<> FeedbackFlow(CancellationToken cancelToken);
    void RecordShow() const;

    void UpdateStarViewUI();
    void UpdateFeedbackViewUI(const std::string& feedbackString);
    void ResetStars();
    Routine UpdateStarsRoutine();

    static void OpenAppStorePage();
    void SendFeedback() const;

    /// Each star's object also carries its button.
    std::vector<Ref<ClipPlayer>> _starAnimation;
    float _starAnimationPadding = 0.1f;
    Ref<Button> _rateButton;
    Ref<Button> _laterButton;
    Ref<Button> _sendButton;
    Ref<Button> _skipButton;
    Ref<TextInput> _inputField;
    Ref<SceneObject> _starContent;
    Ref<SceneObject> _feedbackContent;
    /// The last star that is lit.
    int _currentStarAmount = NoStar;
    int _targetStarAmount = NoStar;
    bool _hasResponded = false;
};

} // namespace Bramblewick
