#pragma once
// Host -> interface events. Events wait in a queue until the page says it listens
// (shell.ready); a new page load closes the channel again until that page is ready.
// An event the page could not take (it was being replaced) goes back into the queue.
#include <webkit2/webkit2.h>

#include <deque>
#include <memory>
#include <string>

namespace quillet::platform {

class EventChannel {
public:
    explicit EventChannel(WebKitWebView* view);
    ~EventChannel();
    EventChannel(const EventChannel&) = delete;
    EventChannel& operator=(const EventChannel&) = delete;

    // payload_json: JSON text made by the host.
    void emit(const std::string& name, const std::string& payload_json);
    // The page has installed its listeners: deliver everything queued, in order.
    void page_ready();
    // Whether the page now shown has said it listens (it may have failed to load, or be
    // loading again after its web process crashed).
    bool page_listens() const { return ready_ && view_ != nullptr; }

private:
    struct Event {
        std::string name;
        std::string payload_json;
    };
    struct Delivery;

    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static void on_delivered(GObject* view, GAsyncResult* result, gpointer delivery);
    void deliver(Event event);

    WebKitWebView* view_;
    bool ready_ = false;
    std::deque<Event> queue_;
    // Shared with deliveries still running, so that a late answer after shutdown is dropped.
    std::shared_ptr<EventChannel*> self_;
};

}  // namespace quillet::platform
