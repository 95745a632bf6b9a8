#pragma once

#include "net/connector/records/Request.h"

#include <optional>
#include <vector>

/// The words that the backend client's records are written in.
namespace Bramblewick::FernholdApi {

using TessaroConnector::APIAttribute;
using TessaroConnector::KeyValue;
using TessaroConnector::OptionalText;
using TessaroConnector::Request;
using TessaroConnector::RequestEnvelope;
using TessaroConnector::Response;

/// A list of a server record, which tells "not sent" from "empty".
template <class T>
using OptionalList = std::optional<std::vector<T>>;

/// Neither absent nor empty.
inline bool HasText(const OptionalText& text) {
    return text && !text->empty();
}

/// The elements of a list that may be absent.
template <class T>
const std::vector<T>& OrEmpty(const OptionalList<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

} // namespace Bramblewick::FernholdApi
