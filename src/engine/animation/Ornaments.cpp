/*
 * Asks the input afresh on each call and keeps no state.
 */
#include "engine/animation/Ornaments.h"

#include "engine/input/Input.h"

namespace Bramblewick::Ornaments {

bool Rest() {
    return Input::SecondsUntouched() >= RestAfterSeconds;
}

} // namespace Bramblewick::Ornaments
