#pragma once

#include "game/activators/ClipActivator.h"

namespace Bramblewick::WendleCommon {

/// Base of the activators that drive several clip players. The same index in each list belongs to the same entry, and
/// an entry without a player or a clip is passed over. With no clips at all, a request completes inside the call.
class ClipArrayActivator : public ClipActivator {
public:
    static void Describe(Fields<ClipArrayActivator>& fields);

    void Show(std::optional<float> delay, ActivatorCallback callback) override;
    /// Ignored while the first entry plays its hide clip.
    void Hide(ActivatorCallback callback) override;

protected:
    /// A clip player with its clip for the current request.
    struct Entry {
        std::size_t Index;
        Ref<ClipPlayer> Player;
        ClipPtr Clip;
    };

    /// Carries out the current request. A hide has the delay 0.
    virtual Routine Play(std::optional<float> delay, ActivatorCallback callback) = 0;

    [[nodiscard]] std::vector<Entry> Entries() const;
    void HoldFirstFramesOfShow() const;
    void QueueIdleAfterShow(const Entry& entry) const;
    /// The request is complete when no entry plays its clip any more.
    void StartWatcher(ActivatorCallback callback);

private:
    std::vector<Ref<ClipPlayer>> m_animation;
    std::vector<ClipPtr> m_animClipShow;
    std::vector<ClipPtr> m_animClipIdle;
    std::vector<ClipPtr> m_animClipHide;
};

} // namespace Bramblewick::WendleCommon
