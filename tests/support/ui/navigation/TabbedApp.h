#pragma once

#include "support/ui/navigation/NavigationTest.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Makes the three pages of the scene "TabbedApp". Each has a button, also the step "Ask", that opens a question.
/// The caller supplies the assets "TabbedApp/FirstStep", "TabbedApp/SecondStep" and "TabbedApp/Upgrade".
void PrepareTabbedApp();

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
