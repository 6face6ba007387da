/*
 * Wraps GIO's shared monitor and passes on only those signals that change the last known answer.
 */
#include "network_watch.h"

#include <utility>

namespace quillet::platform {

NetworkWatch::NetworkWatch(std::function<void(bool)> on_change)
    : monitor_(g_network_monitor_get_default()), on_change_(std::move(on_change)) {
    // Read before connecting, so that the first signal is compared with the state at construction
    // and not reported as a change when it is none.
    last_reported_ = available();
    if (monitor_ != nullptr) {
        handler_ = g_signal_connect(monitor_, "network-changed", G_CALLBACK(&NetworkWatch::on_network_changed), this);
    }
}

NetworkWatch::~NetworkWatch() {
    // The default monitor belongs to GIO: only the handler is removed, no reference is released.
    if (monitor_ != nullptr && handler_ != 0) g_signal_handler_disconnect(monitor_, handler_);
}

bool NetworkWatch::available() const {
    return monitor_ == nullptr || g_network_monitor_get_network_available(monitor_) == TRUE;
}

void NetworkWatch::on_network_changed(GNetworkMonitor*, gboolean available, gpointer self) {
    auto* watch = static_cast<NetworkWatch*>(self);
    const bool now = available == TRUE;
    // The monitor also signals changes of routes that leave the answer as it was.
    if (now == watch->last_reported_) return;
    watch->last_reported_ = now;
    if (watch->on_change_) watch->on_change_(now);
}

}  // namespace quillet::platform
