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

// Takes a command's reply; may be called on any thread, exactly once.
using ReplySink = std::function<void(IpcReply)>;

// One host command: what it does, and what its caller sees should it fail unexpectedly
// (out of memory, an exception from a library), so that even then exactly one reply goes out.
struct CommandSpec {
    std::function<IpcReply(const CommandArgs&)> run;
    IpcReply on_unexpected_failure;
    // The argument, if any, that carries bytes: a JSON array of integers 0..255, or the
    // request's raw body when it has one.
    std::string bytes_argument;
};

// A command that answers later (a download): it gets the reply sink instead of returning a
// reply, and must not keep `args` beyond its return.
struct LaterCommandSpec {
    std::function<void(const CommandArgs&, ReplySink)> run;
    IpcReply on_unexpected_failure;
};

class CommandDispatcher {
public:
    using TelemetryStarter = std::function<void()>;
    // Registers the built-in commands; later features add theirs with register_command.
    CommandDispatcher(HostEnvironment env, Desktop& desktop, TelemetryStarter start_telemetry = {});
    IpcReply handle(const IpcRequest& request);
    // Every command, those that answer later included; `reply` is called once, on this
    // thread for commands that answer at once.
    void handle(const IpcRequest& request, ReplySink reply);
    bool knows(const std::string& command) const;
    // Adds a command, or replaces the one of the same name.
    void register_command(const std::string& name, CommandSpec command);
    void register_later_command(const std::string& name, LaterCommandSpec command);
    // Files that read_file and write_file opened for the web process, waiting for it to
    // claim them.
    FileHandoffs& handoffs() { return handoffs_; }

private:
    HostEnvironment env_;
    Desktop& desktop_;
    TelemetryStarter start_telemetry_;
    FileHandoffs handoffs_;
    std::map<std::string, CommandSpec, std::less<>> commands_;
    std::map<std::string, LaterCommandSpec, std::less<>> later_commands_;
};

}  // namespace quillet::core
