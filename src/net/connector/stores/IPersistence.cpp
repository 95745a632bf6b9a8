/*
 * Gives stores a shared `Put`: it calls the virtual `PutWithException` and turns a
 * `std::exception` into a logged warning and false.
 */
#include "net/connector/stores/IPersistence.h"

#include "engine/core/Log.h"

namespace Bramblewick::TessaroConnector {

bool IPersistence::PutOrWarn(const std::string& name, SharedRecord pootis) {
    try {
        PutWithException(name, std::move(pootis));
        return true;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        return false;
    }
}

} // namespace Bramblewick::TessaroConnector
