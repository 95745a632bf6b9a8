#pragma once

#include "engine/core/OrderedMap.h"
#include "net/connector/stores/IPersistence.h"

namespace Bramblewick::TessaroConnector {

/// Keeps the very objects that it is given, and hands the same ones back.
class MemoryPersistence : public IPersistence {
public:
    std::shared_ptr<void> GetRecord(const std::string& name, SharedRecord def) override;
    /// Objects in memory have no text: always throws `std::logic_error`.
    std::optional<std::string> GetRaw(const std::string& name) override;
    bool Put(const std::string& name, SharedRecord pootis) override;
    void PutWithException(const std::string& name, SharedRecord pootis) override;
    bool Remove(const std::string& name) override;
    bool Contains(const std::string& name) override;
    /// In the order in which they were first put.
    std::vector<std::string> Keys() override;

    virtual void ClearMemory() { memcache.clear(); }

private:
    OrderedMap<std::string, SharedRecord> memcache;
};

} // namespace Bramblewick::TessaroConnector
