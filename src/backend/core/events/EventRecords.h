/*
 * Defines the records that carry analytics events to the server: named events in a batch, CSV
 * lines under one header, or a single named event. Each request holds its address and its
 * persisted flag in a static attribute, and lists its fields in a static Describe.
 */
#pragma once

#include "backend/core/records/Wire.h"

namespace Bramblewick::FernholdApi {

/// The ids of the events that travel as CSV lines.
enum class TessaroEventType {
    AppStart = 4000,
    GuiShown = 4001,
    GuiInteraction = 4002,
    GuiLeft = 4003,
    // TessaroExceptionHandler casts this to int, so a logged exception is reported under the id
    // 4009.
    GuiError = 4009,
    ABTestGroup = 4010,
};

/// One custom event of a batch.
struct BatchedEventData {
    // An entry made this way has the timestamp 0 until it is filled in.
    BatchedEventData() = default;
    /// Stamps it with the present.
    BatchedEventData(std::string eventName, std::vector<KeyValue> eventTracks);

    OptionalText name;
    OptionalText value;
    /// Milliseconds since 1970 on the local wall clock.
    std::int64_t clientTimestamp = 0;
    std::vector<KeyValue> tracks;

    static void Describe(Fields<BatchedEventData>& fields);
};

struct RequestRegisterBatchedCustomEvent : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "game/common/registerCustomEventBatch", .description = "Batch send of custom events", .persisted = true};

    // Travels as "batchedEvents", with a small first letter, so renaming the member alone does not
    // change what is sent.
    std::vector<BatchedEventData> BatchedEvents;

    static void Describe(Fields<RequestRegisterBatchedCustomEvent>& fields);
};

struct RequestRegisterEvents : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "game/common/events",
        .description = "Register gui events. [GuiStartup, GuiShown, GuiInteraction, GuiLeft, GuiError]",
        .persisted = true};

    OptionalText header;
    std::vector<std::string> events;

    static void Describe(Fields<RequestRegisterEvents>& fields);
};

struct RequestRegisterCustomEvent : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "game/common/registerCustomEvent",
        .description = "Registers an custom event with the specified eventName, should be used with tracks.",
        .persisted = true};

    OptionalText eventName;

    static void Describe(Fields<RequestRegisterCustomEvent>& fields);
};

} // namespace Bramblewick::FernholdApi
