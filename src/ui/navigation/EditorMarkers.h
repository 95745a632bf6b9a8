#pragma once

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Field markers for an inspector, attached with `Fields::With`. They do nothing while the game runs.
struct ViewControllerPropertyAttribute {};
struct AnimationViewControllerPropertyAttribute {};
struct AnimationClipPropertyAttribute {};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
