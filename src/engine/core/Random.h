#pragma once

#include <cstdint>

/// The current runtime's random source. Usable from any thread; not fit for secrets.
namespace Bramblewick::Random {

/// Starts a sequence that is the same on every machine. Without a seed each run differs.
void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when they are equal. Reversed bounds still exclude `max`.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

} // namespace Bramblewick::Random
