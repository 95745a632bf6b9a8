#pragma once

namespace Bramblewick {

/// Registers the onboarding's components and assets and those of the dialogue player, and lets tabs show the overlays.
void RegisterOnboardingTypes();

} // namespace Bramblewick
