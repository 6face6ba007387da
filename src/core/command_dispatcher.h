#pragma once
// The host commands, matched by exact name. Every request gets exactly one reply; unknown
// commands and ill-typed arguments are refused before any work is done.
#include <functional>
#include <map>
#include <string>

#include "desktop.h"
#include "file_handoffs.h"
#include "host_environment.h"
#include "ipc_message.h"

namespace quillet::core {

class CommandArgs;  // command_args.h

// One host command: what it does, and what its caller sees should it fail unexpectedly
// (out of memory, an exception from a library), so that even then exactly one reply goes out.
struct CommandSpec {
    std::function<IpcReply(const CommandArgs&)> run;
    IpcReply on_unexpected_failure;
    // The argument, if any, that carries bytes: a JSON array of integers 0..255, or the
    // request's raw body when it has one.
    std::string bytes_argument;
};

class CommandDispatcher {
public:
    using TelemetryStarter = std::function<void()>;
    // Registers the built-in commands; later features add theirs with register_command.
    CommandDispatcher(HostEnvironment env, Desktop& desktop, TelemetryStarter start_telemetry = {});
    IpcReply handle(const IpcRequest& request);
    bool knows(const std::string& command) const;
    // Adds a command, or replaces the one of the same name.
    void register_command(const std::string& name, CommandSpec command);
    // Files that read_file and write_file opened for the web process, waiting for it to
    // claim them.
    FileHandoffs& handoffs() { return handoffs_; }

private:
    HostEnvironment env_;
    Desktop& desktop_;
    TelemetryStarter start_telemetry_;
    FileHandoffs handoffs_;
    std::map<std::string, CommandSpec, std::less<>> commands_;
};

}  // namespace quillet::core
