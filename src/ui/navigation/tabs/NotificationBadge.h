#pragma once

#include "engine/ui/Label.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// The count or alert sign on a tab button.
class NotificationBadge : public Component {
public:
    static void Describe(Fields<NotificationBadge>& fields);

    /// The badge shows while the count is above 0.
    void SetNotificationCount(int notifications);
    /// Changes the text to "!", and not whether the badge shows.
    void SetNotificationToAlert();

private:
    Ref<Label> _notificationText;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
