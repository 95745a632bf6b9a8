/*
 * Stands in for a real store by noting the arguments of each get, put and remove and answering
 * with preset results, which a caller can change through the public fields before the call.
 */
#pragma once

#include "net/connector/stores/IPersistence.h"

#include <stdexcept>

namespace Bramblewick::TessaroConnector {

/// Records the calls of `Get`, `Put` and `Remove`, and stores nothing. The other operations throw `std::logic_error`.
class MockFilePersistence : public IPersistence {
public:
    std::shared_ptr<void> GetRecord(const std::string& name, SharedRecord def) override {
        // `def` is copied, not moved, because the next line still returns its object.
        GetParams.emplace_back(name, def);
        return def.Object;
    }

    bool Put(const std::string& name, SharedRecord pootis) override {
        PutParams.emplace_back(name, std::move(pootis));
        return PutReturn;
    }

    bool Remove(const std::string& name) override {
        RemoveParams.push_back(name);
        return RemoveReturn;
    }

    std::optional<std::string> GetRaw(const std::string&) override { throw NotImplemented(); }
    void PutWithException(const std::string&, SharedRecord) override { throw NotImplemented(); }
    bool Contains(const std::string&) override { throw NotImplemented(); }
    std::vector<std::string> Keys() override { throw NotImplemented(); }

    // The records share their objects with the caller, so a later change to an object shows here
    // too.
    std::vector<std::pair<std::string, SharedRecord>> GetParams;
    std::vector<std::pair<std::string, SharedRecord>> PutParams;
    std::vector<std::string> RemoveParams;
    bool PutReturn = true;
    bool RemoveReturn = true;

private:
    static std::logic_error NotImplemented() { return std::logic_error("The operation is not implemented"); }
};

} // namespace Bramblewick::TessaroConnector
