/*
 * Keeps the map's items and persons by ID and takes items from pending to revealed. QuestComplete
 * queues items, DisplayItems takes them off the queue as board items land, and Reveal starts the
 * delayed appearance while it puts the item to work and stores its ID at once. Initialize must
 * build the ID maps before it replays the stored IDs, because the replay looks its items up there.
 * A person who is handed out stays in _usedWorldPeople until RemoveUsedPerson frees him.
 */
#include "game/world/WorldController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "engine/scene/SceneObject.h"
#include "game/world/WorldArea.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

std::vector<int> ReadRevealedIds() {
    // Empty text gives an empty list, and so does text that cannot be parsed, after the error is
    // logged.
    const std::string text = Preferences::GetString(WorldController::WorldStateKey);
    try {
        return text.empty() ? std::vector<int>() : FromJson<std::vector<int>>(text);
    } catch (const DataError& error) {
        Log::Error("Cannot read \"{0}\": {1}", WorldController::WorldStateKey, error.what());
        return {};
    }
}

void Show(WorldItem& item, bool animated) {
    // Set before the activation so that it already applies then: a reveal plays the clip, while an
    // item restored from the save simply stands there.
    if (item.Anim()) {
        item.Anim()->PlayOnActivation = animated;
    }
    item.Object().SetActive(true);
}

void OpenFirstWorldOrders() {
    MergeController& merge = Surroundings::HostedController();
    // World orders that already exist are left alone, so a later producer does not open a first
    // set again.
    if (merge.GetWorldOrders().empty()) {
        merge.UpdateOrders(true, {}, nullptr, false);
        merge.OrdersUpdated(true, true);
    }
}

template <class T>
T* Find(const std::map<int, Ref<T>>& registry, int id) {
    // Uses find instead of the index operator, which would insert an empty entry for an unknown
    // ID.
    const auto found = registry.find(id);
    return found == registry.end() ? nullptr : found->second.Get();
}

} // namespace

void WorldController::Describe(Fields<WorldController>& fields) {
    fields.Add("_worldAreas", &WorldController::_worldAreas)
        .Add("_items", &WorldController::_items)
        .Add("_worldPeople", &WorldController::_worldPeople)
        .AfterRead(&WorldController::CheckItemsStandInAreas);
}

void WorldController::CheckItemsStandInAreas() {
    for (const Ref<WorldItem>& item : _items) {
        const Ref<SceneObject> parent = item ? item->Object().Parent() : nullptr;
        if (item && !(parent && parent->Get<WorldArea>())) {
            throw DataError(fmt::format("{0}: its parent must be a WorldArea", item->Object().Name()))
                .InMember("_items");
        }
    }
}

Ref<WorldController> WorldController::Instance() {
    return Surroundings::Current().World.As<WorldController>();
}

void WorldController::Initialize() {
    // A second controller leaves the first one in place as the shared instance, but still prepares
    // its own map.
    if (!Surroundings::Current().World) {
        Surroundings::Current().World = this;
    }
    BuildDictionary();
    // The new run claims the persons of its own orders.
    while (!_usedWorldPeople.empty()) {
        // Erases the entry that it is given, which is what ends the loop.
        RemoveUsedPerson(&*_usedWorldPeople.back());
    }
    LoadWorldFromSave();
}

void WorldController::BuildDictionary() {
    // Both maps are rebuilt from the lists. On a duplicate ID the first entry stays: if two items
    // have ID 7, a lookup finds the earlier one and the later one is only logged.
    WorldItems.clear();
    for (const Ref<WorldItem>& item : _items) {
        Register(item);
    }
    WorldPeopleDict.clear();
    for (const Ref<WorldPerson>& person : _worldPeople) {
        if (!WorldPeopleDict.emplace(person->ID, person).second) {
            Log::Error("Duplicate world person: {0}, ID: {1}", person->Object().Name(), person->ID);
        }
    }
}

bool WorldController::Register(const Ref<WorldItem>& item) {
    const bool isNew = WorldItems.emplace(item->ID, item).second;
    if (!isNew) {
        Log::Error("Duplicate Item: {0}, ID: {1}", item->Object().Name(), item->ID);
    }
    return isNew;
}

void WorldController::TrackWorldItem(const Ref<WorldItem>& item) {
    // An item whose ID is taken stays out of the list too, so that the next rebuild does not meet
    // it again.
    if (Register(item)) {
        _items.push_back(item);
    }
}

void WorldController::TrackWorldPerson(const Ref<WorldPerson>& person) {
    if (WorldPeopleDict.emplace(person->ID, person).second) {
        _worldPeople.push_back(person);
    } else {
        Log::Error("This person is already tracked: {0}, ID: {1}", person->Object().Name(), person->ID);
    }
}

void WorldController::ClearWorldItems() {
    WorldItems.clear();
    _items.clear();
}

WorldItem* WorldController::GetWorldItem(int id) {
    // A lookup may come before Initialize, so the maps are built on first need.
    if (WorldItems.empty() && !_items.empty()) {
        BuildDictionary();
    }
    return Find(WorldItems, id);
}

WorldPerson* WorldController::GetWorldPerson(int id) {
    if (WorldPeopleDict.empty() && !_worldPeople.empty()) {
        BuildDictionary();
    }
    return Find(WorldPeopleDict, id);
}

WorldProducer* WorldController::GetWorldProducerForItem(const std::string& itemKey) {
    for (const Ref<WorldProducer>& producer : _activeWorldProducers) {
        // Producers without an item are passed over.
        if (const ItemPtr& item = producer->ProducerItem(); item && item->IsPartOfItemFamily(itemKey)) {
            return producer.Get();
        }
    }
    return nullptr;
}

void WorldController::LoadWorldFromSave() {
    // Loops over a copy, since activating an item runs its handlers, and an ID stored from one of
    // them would change the vector under the loop. An ID without an item on the map is skipped but
    // stays in the save.
    for (const int id : std::vector(GetSaveData())) {
        if (WorldItem* item = GetWorldItem(id)) {
            // Comes before the activation, so that code which runs on it already finds the
            // producer or person in the active lists.
            PutToWork(*item);
            Show(*item, false);
        }
    }
}

std::vector<int>& WorldController::GetSaveData() {
    // The preferences are read once. From then on this list is the current state, and callers
    // change it in place.
    if (!_saveData) {
        _saveData = ReadRevealedIds();
    }
    return *_saveData;
}

void WorldController::StoreWorldItems(const std::vector<int>& ids) {
    std::vector<int>& revealed = GetSaveData();
    for (const int id : ids) {
        // Only a new ID causes a write. With 4 revealed, storing 4, 9 and 9 writes once, as [4,9].
        if (Lists::AppendOnce(revealed, id)) {
            Log::Info("Save item added to world: {0}", id);
            Preferences::SetString(WorldStateKey, ToJson(revealed));
        }
    }
}

void WorldController::PutToWork(WorldItem& item) {
    if (const Ref<WorldProducer> producer = dynamic_cast<WorldProducer*>(&item)) {
        // Initialize can run again on the same controller, so an item may come here twice and must
        // not be listed twice.
        Lists::AppendOnce(_activeWorldProducers, producer);
    } else if (const Ref<WorldPerson> person = dynamic_cast<WorldPerson*>(&item)) {
        person->Available = true;
        Lists::AppendOnce(_activeWorldPeople, person);
    }
}

void WorldController::SaveItemAddedToWorld(IWorldItem* item, bool lastItem) {
    WorldItem& added = *Ref(dynamic_cast<WorldItem*>(item));
    PutToWork(added);
    _worldProducerAdded |= added.IsWorldProducer();
    // The flag gathers over the whole reveal. If a producer comes first and a plain item last, the
    // last call still opens the orders, and the exchange resets the flag for the next reveal.
    if (lastItem && std::exchange(_worldProducerAdded, false)) {
        OpenFirstWorldOrders();
    }
    StoreWorldItems({added.ID});
}

void WorldController::QuestComplete(const std::vector<IWorldItem*>& items, const std::vector<int>& extraItemIDs) {
    // An empty list throws here, before the handler is added or anything is queued.
    IWorldItem& first = *items.at(0);
    // While items are pending the handler is already in place; DisplayItems removes it once the
    // queue is empty.
    if (_currentQuestItems.empty()) {
        IBoardView::OnCellItemAnimatedToWorld().Add(this, &WorldController::DisplayItems);
    }
    for (IWorldItem* item : items) {
        _currentQuestItems.emplace_back(dynamic_cast<WorldItem*>(item));
    }
    for (const int id : extraItemIDs) {
        if (WorldItem* extra = GetWorldItem(id)) {
            _currentQuestExtraItems.emplace_back(extra);
        }
    }
    first.LookAtItem(false);
}

void WorldController::DisplayItems(const std::string& itemKey) {
    // Loops over a copy because the body erases from the queue. One landing reveals each pending
    // item with that key, and an item queued twice is revealed once, since the second erase finds
    // nothing.
    for (const Ref<WorldItem>& item : std::vector(_currentQuestItems)) {
        if (item->ItemKey() == itemKey && std::erase(_currentQuestItems, item) > 0) {
            // Evaluated after the erase, so it is true for the last item only if no extras follow.
            // With items A and B and extras X and Y, just Y is final.
            Reveal(*item, _currentQuestItems.empty() && _currentQuestExtraItems.empty());
        }
    }
    if (!_currentQuestItems.empty()) {
        return;
    }
    IBoardView::OnCellItemAnimatedToWorld().Remove(this, &WorldController::DisplayItems);
    // Emptied before the reveals, so that a quest completed during them starts a fresh list.
    const std::vector<Ref<WorldItem>> extras = std::exchange(_currentQuestExtraItems, {});
    for (const Ref<WorldItem>& extra : extras) {
        Reveal(*extra, &extra == &extras.back());
    }
}

void WorldController::Reveal(WorldItem& item, bool finalItem) {
    DisplayItem(&item, SettingsController::Settings().BoardToWorldSettings.WorldItemAppearDelay, finalItem);
    // Does not wait for the delay, so the ID is stored even if the item never gets to appear.
    SaveItemAddedToWorld(&item, finalItem);
}

void WorldController::DisplayItem(IWorldItem* item, float delay, bool finalItem) {
    StartRoutine(DisplayItemsAfterDelay(dynamic_cast<WorldItem*>(item), delay, finalItem));
}

// The item is taken as a Ref by value, so the routine holds its own reference across the delay.
Routine WorldController::DisplayItemsAfterDelay(Ref<WorldItem> item, float delay, bool finalItem) {
    co_await Seconds(delay);
    Show(*item, true);
    OnWorldItemDisplayed().Raise(*item);
    // Raised last, so that listeners find the final item already shown.
    if (finalItem) {
        IBoardView::OnWorldQuestCompleteAction().Raise();
    }
}

WorldPerson* WorldController::GetUnusedWorldPerson() {
    if (WorldPeopleDict.empty() && !_worldPeople.empty()) {
        BuildDictionary();
        for (const Ref<WorldPerson>& person : _worldPeople) {
            if (person->Available) {
                Lists::AppendOnce(_activeWorldPeople, person);
            }
        }
    }
    // With two active persons and both in use there is nobody left, and the caller gets null.
    if (_usedWorldPeople.size() >= _activeWorldPeople.size()) {
        return nullptr;
    }
    std::vector<Ref<WorldPerson>> candidates = _worldPeople;
    std::erase_if(candidates, [this](const Ref<WorldPerson>& person) {
        return !person->Available || Lists::Contains(_usedWorldPeople, person);
    });
    if (candidates.empty()) {
        return nullptr;
    }
    WorldPerson* picked = Lists::PickRandom(candidates).Get();
    // Marked at once, so that the next call cannot pick the same person.
    SetUsedWorldPerson(picked);
    return picked;
}

void WorldController::SetUsedWorldPerson(IWorldPerson* person) {
    const Ref<WorldPerson> used = dynamic_cast<WorldPerson*>(person);
    used->MarkAsUsed();
    _usedWorldPeople.push_back(used);
}

void WorldController::RemoveUsedPerson(IWorldPerson* person) {
    const auto used = std::find(_usedWorldPeople.begin(), _usedWorldPeople.end(), dynamic_cast<WorldPerson*>(person));
    // Null, or a person who is not in use, changes nothing. The person is released before the
    // erase, which invalidates the iterator.
    if (person && used != _usedWorldPeople.end()) {
        (*used)->ReturnForUse();
        _usedWorldPeople.erase(used);
    }
}

} // namespace Bramblewick
