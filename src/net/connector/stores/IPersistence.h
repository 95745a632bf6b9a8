#pragma once

#include "net/connector/json/JsonSerializer.h"

#include <optional>
#include <string>
#include <vector>

namespace Bramblewick::TessaroConnector {

/// A store of objects by key. Any type that can be written as JSON will do, but each key is used with only one.
class IPersistence {
public:
    virtual ~IPersistence() = default;

    /// The stored object, or `def` when there is none, it is null or it cannot be read.
    /// Throws `std::logic_error` when the store holds an object of another type in memory.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name, std::shared_ptr<T> def = nullptr) {
        return std::static_pointer_cast<T>(GetRecord(name, std::move(def)));
    }

    /// What `Get` does, for a type that is only known at run time: that of `def`.
    virtual std::shared_ptr<void> GetRecord(const std::string& name, SharedRecord def) = 0;
    /// The record's text, byte-order mark included.
    virtual std::optional<std::string> GetRaw(const std::string& name) = 0;
    /// Takes a `std::shared_ptr` to any type. False when the object could not be stored.
    virtual bool Put(const std::string& name, SharedRecord pootis) = 0;
    /// Throws where `Put` answers false.
    virtual void PutWithException(const std::string& name, SharedRecord pootis) = 0;
    virtual bool Remove(const std::string& name) = 0;
    virtual bool Contains(const std::string& name) = 0;
    virtual std::vector<std::string> Keys() = 0;

protected:
    /// `Put` for a store whose writes can fail: `PutWithException`, with a failure logged as a warning.
    bool PutOrWarn(const std::string& name, SharedRecord pootis);
};

} // namespace Bramblewick::TessaroConnector
