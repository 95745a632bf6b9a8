/*
 * Shows a number or an alert sign through one label, and switches the badge's object on only for a
 * count above 0, so a 0 is written but hidden.
 */
#include "ui/navigation/tabs/NotificationBadge.h"

#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void NotificationBadge::Describe(Fields<NotificationBadge>& fields) {
    fields.Add("notificationText", &NotificationBadge::_notificationText);
}

void NotificationBadge::SetNotificationCount(int notifications) {
    Object().SetActive(notifications > 0);
    _notificationText->SetText(std::to_string(notifications));
}

void NotificationBadge::SetNotificationToAlert() {
    _notificationText->SetText("!");
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
