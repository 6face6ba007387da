/*
 * Turns a channel getter into a sink that other threads can call: each event is copied to the
 * heap, carried to the default main context and emitted there.
 */
#include "event_relay.h"

#include <glib.h>

#include <memory>
#include <string>
#include <utility>

namespace quillet::platform {
namespace {

struct PendingEvent {
    std::function<EventChannel*()> channel;
    std::string name;
    std::string payload_json;
};

gboolean deliver(gpointer data) {
    std::unique_ptr<PendingEvent> event(static_cast<PendingEvent*>(data));
    if (EventChannel* channel = event->channel()) channel->emit(event->name, event->payload_json);
    return G_SOURCE_REMOVE;
}

}  // namespace

core::HostEventSink main_loop_event_sink(std::function<EventChannel*()> channel) {
    return [channel = std::move(channel)](const std::string& name, const std::string& payload_json) {
        auto* event = new PendingEvent{channel, name, payload_json};
        // Runs deliver at once if the caller already owns the main context, otherwise queues it.
        // deliver frees the event either way, even without a channel.
        g_main_context_invoke(nullptr, &deliver, event);
    };
}

}  // namespace quillet::platform
