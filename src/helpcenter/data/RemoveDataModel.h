#pragma once

#include "engine/core/Ref.h"
#include "helpcenter/privacy/IPrivacyManager.h"
#include "net/connector/stores/IPersistence.h"
#include "ui/navigation/utils/IDateTime.h"

namespace Bramblewick::JovCenterTool {

/// Requests and cancels the removal of the player's data, and remembers when it takes effect.
class RemoveDataModel {
public:
    static constexpr const char* DataRemovalProcessingTimeLabel = "DataRemovalProcessingTime";
    static constexpr std::uint8_t DataRemovalGracePeriodInDays = 14;

    /// Keeps the deadline encrypted in the center's own folder, and follows the system's clock.
    explicit RemoveDataModel(Ref<IPrivacyManager> privacyManager);
    RemoveDataModel(Ref<IPrivacyManager> privacyManager,
                    std::shared_ptr<TessaroConnector::IPersistence> filePersistence,
                    std::shared_ptr<Jov::Core::Utils::IDateTime> dateTime);

    void RequestDataRemoval(const TessaroConnector::OptionalText& emailToSend);
    void CancelDataRemoval();
    /// Takes milliseconds since 1970.
    void UpdateDataRemovalProcessingTime(std::int64_t removalRequestCreatedTime);
    /// Begun days count; without a stored deadline it is the whole grace period.
    std::uint8_t GetNumberOfDaysRemaining() const;

private:
    DateTime DataRemovalProcessingTime() const;

    std::shared_ptr<TessaroConnector::IPersistence> _filePersistence;
    Ref<IPrivacyManager> _privacyManager;
    std::shared_ptr<Jov::Core::Utils::IDateTime> _dateTime;
};

} // namespace Bramblewick::JovCenterTool
