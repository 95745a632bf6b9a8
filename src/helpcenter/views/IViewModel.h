#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Bramblewick::JovCenterTool {

/// What a view shows. Models with equal ids stand for the same content.
class IViewModel {
public:
    virtual ~IViewModel() = default;

    virtual std::int64_t Id() const = 0;
    virtual void SetId(std::int64_t id) = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual const std::string& Description() const = 0;
    virtual void SetDescription(std::string description) = 0;
};

using ViewModelPtr = std::shared_ptr<IViewModel>;

} // namespace Bramblewick::JovCenterTool
