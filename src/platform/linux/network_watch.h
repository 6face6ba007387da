#pragma once
// The platform's network state from GIO's network monitor: asked on demand, and reported
// whenever it changes.
#include <gio/gio.h>

#include <functional>

namespace quillet::platform {

class NetworkWatch {
public:
    // `on_change` gets the new state on the main loop, once per actual change.
    explicit NetworkWatch(std::function<void(bool available)> on_change);
    ~NetworkWatch();
    NetworkWatch(const NetworkWatch&) = delete;
    NetworkWatch& operator=(const NetworkWatch&) = delete;

    // true when the monitor cannot tell.
    bool available() const;

private:
    static void on_network_changed(GNetworkMonitor* monitor, gboolean available, gpointer self);

    GNetworkMonitor* monitor_;
    gulong handler_ = 0;
    bool last_reported_;
    std::function<void(bool)> on_change_;
};

}  // namespace quillet::platform
