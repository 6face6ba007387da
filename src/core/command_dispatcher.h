#pragma once
// The host commands, matched by exact name. Every request gets exactly one reply; unknown
// commands and ill-typed arguments are refused before any work is done.
#include <functional>
#include <map>
#include <string>

#include "desktop.h"
#include "host_environment.h"
#include "ipc_message.h"

namespace quillet::core {

class CommandDispatcher {
public:
    using TelemetryStarter = std::function<void()>;
    CommandDispatcher(HostEnvironment env, Desktop& desktop, TelemetryStarter start_telemetry = {});
    IpcReply handle(const IpcRequest& request);
    bool knows(const std::string& command) const;

private:
    HostEnvironment env_;
    Desktop& desktop_;
    TelemetryStarter start_telemetry_;
};

}  // namespace quillet::core
