#pragma once

#include "game/world/WorldPerson.h"
#include "game/world/WorldProducer.h"

#include <map>

namespace Bramblewick {

/// The registry of the world map. It knows every world item and person by ID, stores which are revealed, plays the
/// reveals and hands out the persons who give orders.
class WorldController : public Component, public MergePackage::IWorldMap {
public:
    /// Holds the IDs of the revealed items as a JSON array.
    static constexpr const char* WorldStateKey = "WorldState";

    static void Describe(Fields<WorldController>& fields);

    /// The first one that was initialised; none before that.
    static Ref<WorldController> Instance();

    std::map<int, Ref<WorldItem>> WorldItems;
    std::map<int, Ref<WorldPerson>> WorldPeopleDict;

    /// Prepares the map for a play run: what is stored as revealed stands at once, and every person is free.
    void Initialize();

    WorldItem* GetWorldItem(int id) override;
    WorldPerson* GetWorldPerson(int id) override;
    /// The first revealed producer that yields the item's chain.
    WorldProducer* GetWorldProducerForItem(const std::string& itemKey) override;
    /// In the order of their reveal.
    [[nodiscard]] const std::vector<Ref<WorldProducer>>& ActiveWorldProducers() const { return _activeWorldProducers; }
    [[nodiscard]] bool HasActiveWorldProducers() const override { return !_activeWorldProducers.empty(); }

    WorldPerson* GetUnusedWorldPerson() override;
    void SetUsedWorldPerson(MergePackage::IWorldPerson* person) override;
    void RemoveUsedPerson(MergePackage::IWorldPerson* person) override;

    void StoreWorldItems(const std::vector<int>& ids) override;
    /// Each item appears when a board item with its key has flown into the world, and the extras with the last one.
    /// During a reveal it adds to what is still pending.
    void QuestComplete(const std::vector<MergePackage::IWorldItem*>& items,
                       const std::vector<int>& extraItemIDs) override;
    void DisplayItem(MergePackage::IWorldItem* item, float delay, bool finalItem) override;
    /// With the last item of a reveal that brought a producer, the first world orders open.
    void SaveItemAddedToWorld(MergePackage::IWorldItem* item, bool lastItem) override;

    /// These two add to the map. An ID that is taken is logged as an error instead.
    void TrackWorldItem(const Ref<WorldItem>& item);
    void TrackWorldPerson(const Ref<WorldPerson>& person);
    void ClearWorldItems();

private:
    /// The camera finds an item through its area, so an item elsewhere would fail only when it is revealed.
    void CheckItemsStandInAreas();
    void BuildDictionary();
    bool Register(const Ref<WorldItem>& item);
    void LoadWorldFromSave();
    std::vector<int>& GetSaveData();
    void PutToWork(WorldItem& item);

    void DisplayItems(const std::string& itemKey);
    void Reveal(WorldItem& item, bool finalItem);
    Routine DisplayItemsAfterDelay(Ref<WorldItem> item, float delay, bool finalItem);

    std::vector<Ref<WorldArea>> _worldAreas;
    /// Persons and producers included.
    std::vector<Ref<WorldItem>> _items;
    std::vector<Ref<WorldPerson>> _worldPeople;
    std::vector<Ref<WorldPerson>> _usedWorldPeople;
    std::vector<Ref<WorldItem>> _currentQuestItems;
    std::vector<Ref<WorldItem>> _currentQuestExtraItems;
    std::vector<Ref<WorldProducer>> _activeWorldProducers;
    std::vector<Ref<WorldPerson>> _activeWorldPeople;
    std::optional<std::vector<int>> _saveData;
    bool _worldProducerAdded = false;
};

} // namespace Bramblewick
