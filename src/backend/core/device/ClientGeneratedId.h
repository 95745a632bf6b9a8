#pragma once

#include <optional>
#include <string>

namespace Bramblewick::FernholdApi {

/// An id that the client may make up for itself, or the reason why it has none.
class ClientGeneratedId {
public:
    enum class State { Unavailable, Generated, ReadFromDevice, Error };

    /// An error that is not empty wins over the id.
    ClientGeneratedId(bool generated, std::string id, std::string error);

    static ClientGeneratedId Error(std::string message) { return {false, "", std::move(message)}; }
    static ClientGeneratedId Unavailable() { return {false, "", ""}; }

    State Status() const { return _status; }
    const std::optional<std::string>& ErrorMessage() const { return _error; }
    const std::optional<std::string>& Value() const { return _idValue; }

private:
    State _status = State::Unavailable;
    std::optional<std::string> _error;
    std::optional<std::string> _idValue;
};

/// What a `ClientGeneratedId` is made from.
struct ClientGeneratedIdConfig {
    const bool Generated = false;
    const std::string Value;
    const std::string Error;
};

} // namespace Bramblewick::FernholdApi
