#include "samples/state/ExampleUserState.h"

namespace Bramblewick::Samples {

using FernholdApi::UserState::ServerAction;

void ExampleUserStateData::Describe(Fields<ExampleUserStateData>& fields) {
    fields.Add("version", &ExampleUserStateData::version)
        .Add("_items", &ExampleUserStateData::_items)
        .AfterRead(&ExampleUserStateData::DropNulls);
}

void ExampleUserStateData::DropNulls() {
    if (!_items) {
        _items = std::make_shared<ExampleItemList>();
    }
    std::erase(*_items, nullptr);
}

void ExampleUserStatePersistedData::Set(std::shared_ptr<ExampleUserStateData> data) {
    ++data->version;
    UserStatePersistedData::Set(std::move(data));
}

ServerAction ExampleUserStatePersistedData::UpdateFromServerData(std::shared_ptr<ExampleUserStateData> serverData) {
    const std::uint64_t localVersion = GetOrCreateNew()->version;
    if (serverData->version > localVersion) {
        UserStatePersistedData::Set(std::move(serverData));
        return ServerAction::None;
    }
    return serverData->version == localVersion ? ServerAction::None : ServerAction::WriteLocalState;
}

} // namespace Bramblewick::Samples
