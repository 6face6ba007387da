/*
 * Connects the interface's config_get and config_set commands to the settings file, passing its
 * text through as one string in both directions.
 */
#include "builtin_commands.h"
#include "command_args.h"
#include "json_text.h"
#include "settings_file.h"

namespace quillet::core {

void register_settings_commands(CommandDispatcher& dispatcher, const HostEnvironment& env) {
    // Copied, and then captured by value, so the handlers stay valid after env is gone.
    const std::optional<std::string> folder = env.config_dir;

    auto get = [folder](const CommandArgs&) { return IpcReply::json(json_string_text(load_settings_text(folder))); };
    dispatcher.register_command("config_get", {get, IpcReply::json(json_string_text("{}")), {}});

    auto set = [folder](const CommandArgs& args) {
        const auto data = args.string("data");
        // A missing argument is answered before anything touches the file.
        if (!data) return args.invalid("data");
        if (!save_settings_text(folder, *data).ok()) return IpcReply::failure(500, kSettingsSaveError);
        return IpcReply::json("null");
    };
    dispatcher.register_command("config_set", {set, IpcReply::failure(500, kSettingsSaveError), {}});
}

}  // namespace quillet::core
