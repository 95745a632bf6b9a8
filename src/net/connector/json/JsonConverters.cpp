#include "net/connector/json/JsonConverters.h"

#include "net/connector/Tessaro.h"

namespace Bramblewick::TessaroConnector {

bool SingleOrArrayConverterGlobal::CanConvert(const ValueType& type) const {
    return dynamic_cast<const ValueKinds::List*>(&type) != nullptr;
}

std::shared_ptr<void> SingleOrArrayConverterGlobal::ReadJson(const ValueType& type, const Json& json,
                                                             const ReadOptions& options) const {
    ReadOptions everyList = options;
    everyList.SingleAsList = true;
    std::shared_ptr<void> list = type.Create();
    type.Read(list.get(), json, everyList);
    return list;
}

bool TypeTransitionConverter::CanConvert(const ValueType& type) const {
    return Tessaro::HasTypeTransition(type);
}

std::shared_ptr<void> TypeTransitionConverter::ReadJson(const ValueType& type, const Json& json,
                                                        const ReadOptions& options) const {
    const Tessaro::Transition transition = Tessaro::TypeTransition(type);
    const std::shared_ptr<void> object = transition.Type->Create();
    transition.Type->Read(object.get(), json, options);
    return {object, transition.AsDeclared(object.get())};
}

} // namespace Bramblewick::TessaroConnector
