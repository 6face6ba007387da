/*
 * Registers small commands that ignore their arguments and answer from what is known about this
 * process. The handlers keep their own copy of the argument list and of the telemetry starter, so
 * they do not depend on env once registration returns.
 */
#include "build_stamp_text.h"
#include "builtin_commands.h"
#include "command_args.h"
#include "json_text.h"
#include "path_text.h"
#include "single_instance.h"

namespace quillet::core {

void register_info_commands(CommandDispatcher& dispatcher, const HostEnvironment& env,
                            CommandDispatcher::TelemetryStarter start_telemetry) {
    auto startup_file = [argv = env.argv](const CommandArgs&) {
        const auto pdf = first_existing_pdf(argv);
        return IpcReply::json(pdf ? json_string_text(path_to_text(*pdf)) : "null");
    };
    dispatcher.register_command("startup_file", {startup_file, IpcReply::json("null"), {}});

    // The ping runs on its own thread; this only starts it and never reports a failure.
    auto ping = [start = std::move(start_telemetry)](const CommandArgs&) {
        // An empty starter is skipped and an exception from it is swallowed, so the reply is
        // "null" in every case.
        try {
            if (start) start();
        } catch (...) {
        }
        return IpcReply::json("null");
    };
    dispatcher.register_command("send_telemetry_ping", {ping, IpcReply::json("null"), {}});

    auto app_build = [](const CommandArgs&) { return IpcReply::json(json_string_text(current_build_stamp_text())); };
    dispatcher.register_command("app_build", {app_build, IpcReply::json(json_string_text(current_build_stamp_text())), {}});
}

}  // namespace quillet::core
