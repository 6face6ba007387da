#pragma once
// Host events raised on other threads (the sign-in loopback's) reach the interface through
// the main loop, where the event channel lives.
#include <functional>

#include "core/account_commands.h"
#include "event_channel.h"

namespace quillet::platform {

// `channel` is asked on the main loop for the channel of the moment; nullptr drops the event
// (the window is gone or not made yet).
core::HostEventSink main_loop_event_sink(std::function<EventChannel*()> channel);

}  // namespace quillet::platform
