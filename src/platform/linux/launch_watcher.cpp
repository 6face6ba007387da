#include "launch_watcher.h"

#include <glib-unix.h>

namespace quillet::platform {

LaunchWatcher::LaunchWatcher(const core::SingleInstance& instance, Handler on_launch)
    : instance_(instance), on_launch_(std::move(on_launch)) {
    if (instance_.listen_fd() >= 0) source_ = g_unix_fd_add(instance_.listen_fd(), G_IO_IN, &LaunchWatcher::on_ready, this);
}

LaunchWatcher::~LaunchWatcher() {
    if (source_) g_source_remove(source_);
}

gboolean LaunchWatcher::on_ready(gint, GIOCondition, gpointer self) {
    auto* watcher = static_cast<LaunchWatcher*>(self);
    // Anything that is not a well-formed message from this user is dropped by accept_launch.
    if (auto message = watcher->instance_.accept_launch()) watcher->on_launch_(*message);
    return G_SOURCE_CONTINUE;
}

}  // namespace quillet::platform
