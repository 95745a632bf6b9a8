/*
 * Sets the status from the arguments: an error comes first, then an id, and with both empty it
 * stays `Unavailable`, whatever `generated` says.
 */
#include "backend/core/device/ClientGeneratedId.h"

namespace Bramblewick::FernholdApi {

ClientGeneratedId::ClientGeneratedId(bool generated, std::string id, std::string error) {
    if (!error.empty()) {
        _status = State::Error;
        _error = std::move(error);
    } else if (!id.empty()) {
        _status = generated ? State::Generated : State::ReadFromDevice;
        _idValue = std::move(id);
    }
}

} // namespace Bramblewick::FernholdApi
