#pragma once

#include <string>

namespace Bramblewick::FirebaseWrapper {

enum class EventType { Share = 0, LevelEnd = 1, LevelStart = 2 };

/// Stands for a predefined event until the service can be asked for its name.
class EventWrapper {
public:
    explicit EventWrapper(EventType type) : _nameEnum(type) {}

    std::string Name() const;

private:
    EventType _nameEnum;
    std::string _nameStr;
};

} // namespace Bramblewick::FirebaseWrapper
