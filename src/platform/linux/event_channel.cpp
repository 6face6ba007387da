/*
 * Sends named JSON events to the page by running a script in it, and holds them while no page
 * listens. emit queues or delivers depending on ready_, which page_ready sets and the start of a
 * load clears. Delivery is asynchronous: on_delivered reads the page's answer and puts an event
 * that was not taken back in queue_ for the next page_ready.
 */
#include "event_channel.h"

#include <utility>

#include "protocol/host_script.h"

namespace quillet::platform {

// Travels with one script call and is freed in on_delivered. The weak pointer lets the answer
// arrive after the channel is gone.
struct EventChannel::Delivery {
    std::weak_ptr<EventChannel*> channel;
    Event event;
};

EventChannel::EventChannel(WebKitWebView* view) : view_(view), self_(std::make_shared<EventChannel*>(this)) {
    g_object_add_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    g_signal_connect(view_, "load-changed", G_CALLBACK(&EventChannel::on_load_changed), this);
}

EventChannel::~EventChannel() {
    *self_ = nullptr;
    if (view_) {
        g_signal_handlers_disconnect_by_data(view_, this);
        g_object_remove_weak_pointer(G_OBJECT(view_), reinterpret_cast<gpointer*>(&view_));
    }
}

void EventChannel::emit(const std::string& name, const std::string& payload_json) {
    Event event{name, payload_json};
    if (!ready_ || !view_) {
        queue_.push_back(std::move(event));
        return;
    }
    deliver(std::move(event));
}

void EventChannel::page_ready() {
    ready_ = true;
    // Swapped out first, so that events coming back through on_delivered collect in a fresh queue.
    std::deque<Event> waiting;
    waiting.swap(queue_);
    for (auto& event : waiting) deliver(std::move(event));
}

void EventChannel::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    // The old page and its listeners are going away; the new one says when it is ready.
    if (event == WEBKIT_LOAD_STARTED) static_cast<EventChannel*>(self)->ready_ = false;
}

void EventChannel::deliver(Event event) {
    // Built before the event is moved into the delivery, which takes its strings away.
    const std::string script = emit_event_script(event.name, event.payload_json);
    auto* delivery = new Delivery{self_, std::move(event)};
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, &EventChannel::on_delivered, delivery);
}

void EventChannel::on_delivered(GObject* view, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Delivery> delivery(static_cast<Delivery*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    // Only a boolean true counts as taken; a script error, undefined or a value of another type
    // sends the event back.
    const bool taken = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
    if (value) g_object_unref(value);
    g_clear_error(&error);
    if (taken) return;

    auto channel = delivery->channel.lock();
    if (!channel || !*channel) return;
    // Keep it for the next page's shell.ready rather than retrying into a page in flux.
    (*channel)->queue_.push_back(std::move(delivery->event));
}

}  // namespace quillet::platform
