/*
 * Looks up a request's command by name, parses its arguments and turns the outcome into a reply.
 * Commands that answer at once live in commands_ and those that answer later in later_commands_.
 * The overload with a sink tries the later commands first and passes the rest to the plain
 * overload, which knows only commands_.
 */
#include "command_dispatcher.h"

#include <exception>
#include <utility>

#include "builtin_commands.h"
#include "command_args.h"

namespace quillet::core {

CommandDispatcher::CommandDispatcher(HostEnvironment env, Desktop& desktop, TelemetryStarter start_telemetry)
    : env_(std::move(env)), desktop_(desktop), start_telemetry_(std::move(start_telemetry)) {
    // The file commands capture handoffs_ by reference, so it must live as long as they can be
    // called.
    register_file_commands(*this, handoffs_);
    register_launch_commands(*this, desktop_);
    register_settings_commands(*this, env_);
    register_info_commands(*this, env_, start_telemetry_);
}

bool CommandDispatcher::knows(const std::string& command) const {
    return commands_.contains(command) || later_commands_.contains(command);
}

void CommandDispatcher::register_command(const std::string& name, CommandSpec command) {
    // A name lives in one map at a time; a leftover later command would win over the new one when
    // a sink is given.
    later_commands_.erase(name);
    commands_.insert_or_assign(name, std::move(command));
}

void CommandDispatcher::register_later_command(const std::string& name, LaterCommandSpec command) {
    commands_.erase(name);
    later_commands_.insert_or_assign(name, std::move(command));
}

IpcReply CommandDispatcher::handle(const IpcRequest& request) {
    const auto found = commands_.find(request.command);
    if (found == commands_.end()) return IpcReply::failure(400, "Unknown command: " + request.command + ".");
    const CommandSpec& command = found->second;
    try {
        // Parsing sits inside the try because a large bytes argument can exhaust memory here too.
        auto args = CommandArgs::parse(request, command.bytes_argument);
        if (!args.ok()) return IpcReply::failure(400, args.error().message);
        if (!command.run) return command.on_unexpected_failure;
        return command.run(args.value());
    } catch (...) {
        // Out of memory on a huge file, or a library throwing: still exactly one reply.
        return command.on_unexpected_failure;
    }
}

void CommandDispatcher::handle(const IpcRequest& request, ReplySink reply) {
    const auto found = later_commands_.find(request.command);
    if (found == later_commands_.end()) {
        reply(handle(request));
        return;
    }
    const LaterCommandSpec& command = found->second;
    try {
        // Later commands name no bytes argument, so a raw body is ignored and arrays stay ordinary
        // JSON.
        auto args = CommandArgs::parse(request, {});
        if (!args.ok()) {
            reply(IpcReply::failure(400, args.error().message));
            return;
        }
        if (!command.run) {
            reply(command.on_unexpected_failure);
            return;
        }
        // The sink is passed as a copy, which leaves `reply` usable in the catch. A run that
        // throws must not have used its copy, or the request would get two replies.
        command.run(args.value(), reply);
    } catch (...) {
        // A command that threw before handing its sink on has not answered.
        reply(command.on_unexpected_failure);
    }
}

}  // namespace quillet::core
