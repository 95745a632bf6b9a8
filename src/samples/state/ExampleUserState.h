#pragma once

#include "backend/core/userstate/UserStatePersistedData.h"
#include "samples/state/ExampleItem.h"

namespace Bramblewick::Samples {

/// The player's items, kept on this device and on the server.
class ExampleUserStateData : public FernholdApi::UserState::UserStateData {
public:
    static void Describe(Fields<ExampleUserStateData>& fields);

    std::uint64_t version = 0;

    /// The list itself, never null.
    [[nodiscard]] const std::shared_ptr<ExampleItemList>& Items() const { return _items; }
    void SetItems(std::shared_ptr<ExampleItemList> items) { _items = std::move(items); }

private:
    void DropNulls();

    std::shared_ptr<ExampleItemList> _items = std::make_shared<ExampleItemList>();
};

/// Of the local copy and the server's, the one with the higher version wins.
class ExampleUserStatePersistedData : public FernholdApi::UserState::UserStatePersistedData<ExampleUserStateData> {
public:
    using UserStatePersistedData::UpdateFromServerData;

    /// Raises the document's version and stores it. It hides the base's `Set`, which leaves the version alone.
    void Set(std::shared_ptr<ExampleUserStateData> data);

    /// A newer copy is adopted with its own version.
    FernholdApi::UserState::ServerAction
    UpdateFromServerData(std::shared_ptr<ExampleUserStateData> serverData) override;
};

} // namespace Bramblewick::Samples
