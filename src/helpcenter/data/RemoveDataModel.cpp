/*
 * Passes removal requests and cancellations to the privacy manager and keeps the matching deadline
 * in a persistent store. A request writes the deadline, a cancellation deletes it, and the
 * remaining days are worked out from it and the clock on each call. Store and clock can be passed
 * in; the short constructor supplies a file store and `DateTimeCore`.
 */
#include "helpcenter/data/RemoveDataModel.h"

#include "engine/platform/Folders.h"
#include "helpcenter/JovCenter.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/stores/FilePersistence.h"

namespace Bramblewick::JovCenterTool {

using namespace TessaroConnector;

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;

std::shared_ptr<IPersistence> OpenStore() {
    return std::make_shared<FilePersistence>((Folders::Data() / JovCenter::Tag).string(),
                                             ConnectorSettings::Current().SharedKey);
}

} // namespace

RemoveDataModel::RemoveDataModel(Ref<IPrivacyManager> privacyManager)
    : RemoveDataModel(std::move(privacyManager), OpenStore(), std::make_shared<Jov::Core::Utils::DateTimeCore>()) {}

RemoveDataModel::RemoveDataModel(Ref<IPrivacyManager> privacyManager, std::shared_ptr<IPersistence> filePersistence,
                                 std::shared_ptr<Jov::Core::Utils::IDateTime> dateTime)
    : _filePersistence(std::move(filePersistence)),
      _privacyManager(std::move(privacyManager)),
      _dateTime(std::move(dateTime)) {}

void RemoveDataModel::RequestDataRemoval(const OptionalText& emailToSend) {
    _privacyManager->RequestDataRemoval({}, emailToSend);
    // Counts from the local clock; a later call of this method can overwrite the deadline with one
    // for another creation time.
    UpdateDataRemovalProcessingTime(_dateTime->UtcNow().UnixMilliseconds());
}

void RemoveDataModel::CancelDataRemoval() {
    _privacyManager->CancelDataRemoval({});
    // Without a stored deadline the count is back at the full 14 days.
    _filePersistence->Remove(DataRemovalProcessingTimeLabel);
}

void RemoveDataModel::UpdateDataRemovalProcessingTime(std::int64_t removalRequestCreatedTime) {
    const DateTime deadline =
        DateTime::FromUnixMilliseconds(removalRequestCreatedTime).AddDays(DataRemovalGracePeriodInDays);
    _filePersistence->Put(DataRemovalProcessingTimeLabel, std::make_shared<DateTime>(deadline));
}

std::uint8_t RemoveDataModel::GetNumberOfDaysRemaining() const {
    const std::int64_t deadline = DataRemovalProcessingTime().UnixSeconds();
    const std::int64_t seconds = deadline - _dateTime->UtcNow().UnixSeconds();
    // Rounds up: 1 second left gives (1 + 86399) / 86400 = 1 day, and 86401 seconds give 2.
    const std::int64_t days = (seconds + SecondsPerDay - 1) / SecondsPerDay;
    // A deadline long past gives a negative count, which would wrap in the unsigned byte if it
    // were not clamped to 0 first.
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(days, 0, DataRemovalGracePeriodInDays));
}

DateTime RemoveDataModel::DataRemovalProcessingTime() const {
    const auto stored = _filePersistence->Get<DateTime>(DataRemovalProcessingTimeLabel);
    // The caller reads the clock again after this, but a moment's difference is rounded up, so the
    // default still gives 14.
    return stored ? *stored : _dateTime->UtcNow().AddDays(DataRemovalGracePeriodInDays);
}

} // namespace Bramblewick::JovCenterTool
