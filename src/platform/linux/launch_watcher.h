#pragma once
// Listens, inside the main loop, for later launches handing over their command line.
#include <glib.h>

#include <functional>

#include "core/single_instance.h"

namespace quillet::platform {

class LaunchWatcher {
public:
    using Handler = std::function<void(const core::LaunchMessage&)>;
    LaunchWatcher(const core::SingleInstance& instance, Handler on_launch);
    ~LaunchWatcher();
    LaunchWatcher(const LaunchWatcher&) = delete;
    LaunchWatcher& operator=(const LaunchWatcher&) = delete;

private:
    static gboolean on_ready(gint fd, GIOCondition condition, gpointer self);

    const core::SingleInstance& instance_;
    Handler on_launch_;
    guint source_ = 0;
};

}  // namespace quillet::platform
