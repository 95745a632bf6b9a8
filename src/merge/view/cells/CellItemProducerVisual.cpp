/*
 * Shows on a producer either a timer that runs down or the sign that it is ready. Initialise
 * decides whether the cell holds an unlocked producer and hides both, and OnUpdate then switches
 * between them each frame.
 */
#include "merge/view/cells/CellItemProducerVisual.h"

#include "engine/core/Clock.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Bramblewick::MergePackage {

void CellItemProducerVisual::Describe(Fields<CellItemProducerVisual>& fields) {
    fields.Add("timer", &CellItemProducerVisual::timer)
        .Add("timerFill", &CellItemProducerVisual::timerFill)
        .Add("readyVisuals", &CellItemProducerVisual::readyVisuals);
}

void CellItemProducerVisual::Initialise(CellPtr newCell) {
    cell = std::move(newCell);
    // Worked out only here, so a cell that is unlocked later needs another call.
    isProducer = cell->Item() && cell->Item()->Config().IsProducer && !cell->IsLocked();
    readyVisuals->SetActive(false);
    timer->SetActive(false);
}

void CellItemProducerVisual::OnUpdate() {
    if (!isProducer || !cell->Item()) {
        return;
    }
    const Item& producer = *cell->Item();
    const double secondsLeft = (producer.RechargeTime() - Clock::UtcNow()).TotalSeconds();
    // The part of the recharge still to come: 15 seconds left of 60 fill the timer to 0.25. With a
    // recharge time of 0 the division gives an infinity or NaN, which fails the range check below,
    // so the producer shows as ready.
    const double share = secondsLeft / producer.Config().Production.RechargeTime;
    const bool recharging = share >= 0 && share < 1 && producer.State() == ItemState::Recharging;
    readyVisuals->SetActive(!recharging);
    timer->SetActive(recharging);
    if (recharging) {
        timerFill->SetFillAmount(static_cast<float>(share));
    }
}

} // namespace Bramblewick::MergePackage
