#pragma once
// The sign-in loopback: a tiny HTTP listener on 127.0.0.1 that the browser is sent back to
// after a sign-in on the website. It shows the "You're signed in" page, whose script
// reports the page's full address back; that address goes to the interface and the
// listener stops. The host never looks inside the address.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "result.h"

namespace quillet::core {

inline constexpr const char* kLoopbackStartError = "Could not start sign-in. Please try again.";

struct LoopbackLimits {
    // A request must have sent its whole head (up to the blank line) within this time and
    // this many bytes, so that a slow or endless client cannot hold the listener.
    std::chrono::milliseconds read_time_limit{2000};
    std::size_t max_request_bytes = 4048;
};

// Called once, on the listener's thread, with the reported address (raw bytes as the
// browser sent them; never empty).
using LoopbackCallback = std::function<void(std::string address)>;

// Binds a new listener on 127.0.0.1 at a port the system picks, starts its thread and
// returns the port. The listener serves until its first callback, a request for "/exit" or
// the stop signal, and otherwise until the process ends. Fails with kLoopbackStartError,
// leaving nothing behind.
Result<int> start_auth_loopback(LoopbackCallback on_callback, LoopbackLimits limits = {});

}  // namespace quillet::core
