/*
 * Turns taps on a map object into selection and then production, and shows how far its recharge
 * has come. The tap that selects clears the board's own selection, shows the marker and subscribes
 * to the board events that end the selection. A later tap, while the board is up, hands the
 * producer's board item to the merge controller. `_selected` and `_listeningCellSelected` are both
 * set by an accepted tap and both cleared in `HideSelectedImage`.
 */
#include "game/world/WorldProducer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/board/SelectController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

struct ProducerEvents {
    Event<bool> Touched;
};

/// The share of the recharge that is still to come; none for an item that is ready.
std::optional<float> RechargeLeft(const Item& item) {
    const double remaining = (item.RechargeTime() - Clock::UtcNow()).TotalSeconds();
    const int total = item.Config().Production.RechargeTime;
    // A remaining time of the full total or more also gives none, so the share stays below 1. The
    // same test keeps a total of 0 from reaching the division.
    if (item.State() != ItemState::Recharging || remaining < 0 || remaining >= total) {
        return std::nullopt;
    }
    // With a total of 60 seconds and 45 still to come the share is 0.75, and it falls towards 0.
    return static_cast<float>(remaining / total);
}

} // namespace

void WorldProducer::Describe(Fields<WorldProducer>& fields) {
    fields.Inherit<WorldItem>()
        .Add("_timerFill", &WorldProducer::_timerFill)
        .Add("_timer", &WorldProducer::_timer)
        .Add("_readyVisuals", &WorldProducer::_readyVisuals)
        .Add("_selectedImage", &WorldProducer::_selectedImage);
}

Event<bool>& WorldProducer::OnWorldProducerTouched() {
    return Service<ProducerEvents>().Touched;
}

const ItemPtr& WorldProducer::ProducerItem() {
    if (!_producerItem) {
        InitItem();
    }
    return _producerItem;
}

void WorldProducer::InitItem() {
    // Without an items controller the item stays null, and the next call of `ProducerItem` tries
    // again.
    if (ItemsController* items = Surroundings::HostedController().ItemsController()) {
        _producerItem = items->CreateItem(ItemKey(), nullptr, false);
    }
}

void WorldProducer::OnPointerClick(const PointerEvent&) {
    if (_blockClick) {
        return;
    }
    MergeController& merge = Surroundings::HostedController();
    if (!_selected) {
        // Comes before the subscription below, so that an unselect event raised here cannot end
        // the selection that is just starting.
        merge.Unselect();
        _selectedImage->SetActive(true);
        LookAtProducer();
    }
    ListenForEndOfSelection();

    IBoardView& board = *Ref(merge.BoardController());
    // A tap while the board is hidden does not produce, even when the producer is already
    // selected.
    if (!board.BoardShown()) {
        board.ChangeBoardDisplay(false);
    } else if (_selected) {
        merge.ProducerTouched(nullptr, ProducerItem(), this);
        OnWorldProducerTouched().Raise(false);
    }
    // Set last, so that the tap that selects does not also produce when the board is already
    // shown.
    _selected = true;
}

void WorldProducer::ListenForEndOfSelection() {
    // Runs on each accepted tap; the exchanged flag keeps the handlers from being added twice.
    if (!std::exchange(_listeningCellSelected, true)) {
        SelectController::OnCellSelected().Add(this, &WorldProducer::HideSelectedImage);
        SelectController::OnCellUnselected().Add(this, &WorldProducer::HideSelectedImage);
        BoardController::OnBoardDisplayChange().Add(this, &WorldProducer::OnBoardDisplayChange);
    }
}

void WorldProducer::OnBoardDisplayChange(bool show) {
    if (!show) {
        HideSelectedImage();
    }
}

void WorldProducer::HideSelectedImage() {
    if (std::exchange(_listeningCellSelected, false)) {
        SelectController::OnCellSelected().Remove(this, &WorldProducer::HideSelectedImage);
        SelectController::OnCellUnselected().Remove(this, &WorldProducer::HideSelectedImage);
        BoardController::OnBoardDisplayChange().Remove(this, &WorldProducer::OnBoardDisplayChange);
    }
    Log::Info("Hide selected image");
    _selectedImage->SetActive(false);
    _selected = false;
}

void WorldProducer::OnDragBegin(const PointerEvent&) {
    _blockClick = true;
    Log::Info("OnBeginDrag");
}

void WorldProducer::OnDrag(const PointerEvent&) {
    _blockClick = true;
    Log::Info("OnDrag");
}

void WorldProducer::OnDragEnd(const PointerEvent&) {
    _blockClick = false;
    Log::Info("OnEndDrag");
}

void WorldProducer::HandleProducerVisuals() {
    const ItemPtr& item = ProducerItem();
    // A missing item counts as ready: the timer is hidden and the ready visuals are shown.
    const std::optional<float> share = item ? RechargeLeft(*item) : std::nullopt;
    _timer->SetActive(share.has_value());
    _readyVisuals->SetActive(!share);
    if (share) {
        _timerFill->SetFillAmount(*share);
    }
}

} // namespace Bramblewick
