#pragma once

#include <string>
#include <vector>

namespace Bramblewick {

namespace MergePackage {
struct OrderLevel;
struct OrdersState;
} // namespace MergePackage

struct DebugOptionRegistry;

/// The cheats and test actions of the debug console. All but the crashes need the game scene.
class DebugOptions {
public:
    static DebugOptions& Instance();

    /// Lists every action on the page "Options" under "Global".
    void RegisterWith(DebugOptionRegistry& registry);

    /// Places one item for each entry of every open order, at the usual cost in Energy.
    void GiveAllQuestItems();
    void GiveEnergy();
    void GiveCoins();

    /// These five change what is stored and quit, so that the next start finds it. The tutorial stays as it is, and
    /// every task can be bought again. A jump keeps the board.
    void ResetAllSaveData();
    void SetToArea2() { JumpToArea(2); }
    void SetToArea3() { JumpToArea(3); }
    void SetToArea4() { JumpToArea(4); }
    void SetToArea5() { JumpToArea(5); }

    void ForceCrash();
    void ForceCrash2();
    void ForceNativeError();
    void ForceNonFatal();

private:
    static void JumpToArea(int level);
    static void UpdateToArea(int level);
    static void UpdateCompletedOrdersAndWorldIds(const MergePackage::OrderLevel& currentLevel,
                                                 std::vector<std::string>& completedOrders,
                                                 std::vector<int>& completedWorldIds);
    static void UpdatePlayerSaves(const MergePackage::OrdersState& orderState, const std::vector<int>& completeWorldIds,
                                  int currentLevel);
};

} // namespace Bramblewick
