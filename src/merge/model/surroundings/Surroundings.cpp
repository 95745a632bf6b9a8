/*
 * Gives the board one shared place to reach the game around it, and keeps the four events behind
 * the static accessors of IBoardView and IWorldMap. The events live in a service, not in a board
 * or map object, so a listener can subscribe before either exists.
 */
#include "merge/model/surroundings/Surroundings.h"

#include "engine/core/Runtime.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/IBoardView.h"

namespace Bramblewick::MergePackage {

namespace {

struct SurroundingEvents {
    Event<> BoardCreated;
    Event<const std::string&> CellItemAnimatedToWorld;
    Event<> WorldQuestComplete;
    Event<IWorldItem&> WorldItemDisplayed;
};

} // namespace

Event<>& IBoardView::OnBoardCreated() {
    return Service<SurroundingEvents>().BoardCreated;
}

Event<const std::string&>& IBoardView::OnCellItemAnimatedToWorld() {
    return Service<SurroundingEvents>().CellItemAnimatedToWorld;
}

Event<>& IBoardView::OnWorldQuestCompleteAction() {
    return Service<SurroundingEvents>().WorldQuestComplete;
}

Event<IWorldItem&>& IWorldMap::OnWorldItemDisplayed() {
    return Service<SurroundingEvents>().WorldItemDisplayed;
}

Surroundings& Surroundings::Current() {
    return Service<Surroundings>();
}

// The dereference goes through a Ref, so a missing controller throws.
MergeController& Surroundings::HostedController() {
    return *Ref<MergeController>(Current().Host->MergeController());
}

IWorldItem* Surroundings::FindWorldItem(int id) {
    IWorldMap* world = Current().World.Get();
    return world ? world->GetWorldItem(id) : nullptr;
}

} // namespace Bramblewick::MergePackage
