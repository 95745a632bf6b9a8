/*
 * Each object gets its own shared flag, which `Lifetime` copies can still read after the object is
 * gone.
 */
#include "engine/core/Living.h"

namespace Bramblewick {

Living::Living() : _life(std::make_shared<std::atomic<bool>>(true)) {}

Living::Living(const Living&) : Living() {}

// Assignment keeps this object's own life, so existing references to it stay valid.
Living& Living::operator=(const Living&) {
    return *this;
}

Living::~Living() {
    EndLife();
}

void Living::EndLife() {
    _life._alive->store(false, std::memory_order_relaxed);
}

} // namespace Bramblewick
