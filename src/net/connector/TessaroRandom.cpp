/*
 * Steps a linear congruential generator, each number computed from the low 32 bits of the one
 * before, so equal seeds give equal sequences.
 */
#include "net/connector/TessaroRandom.h"

#include <stdexcept>
#include <string>

namespace Bramblewick::TessaroConnector {

std::int64_t TessaroRandom::Next() {
    _lastSeed = static_cast<std::uint32_t>(_lastSeed) * A + C;
    return _lastSeed;
}

double TessaroRandom::NextSample() {
    return static_cast<double>(Next()) * S;
}

int TessaroRandom::NextInt(int maxValue) {
    // Zero would otherwise be the divisor of the remainder below.
    if (maxValue <= 0) {
        throw std::out_of_range("maxValue has to be greater than 0, got " + std::to_string(maxValue));
    }
    return static_cast<int>(Next() % maxValue);
}

} // namespace Bramblewick::TessaroConnector
