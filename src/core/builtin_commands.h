#pragma once
// The host commands that ship with the host, registered in groups by the dispatcher.
#include "command_dispatcher.h"
#include "file_handoffs.h"

namespace quillet::core {

// read_file, write_file (either with their bytes in the messages or through descriptors
// kept in `handoffs`), path_exists
void register_file_commands(CommandDispatcher& dispatcher, FileHandoffs& handoffs);
// open_path, reveal, open_file, open_url, open_default_apps_settings
void register_launch_commands(CommandDispatcher& dispatcher, Desktop& desktop);
// config_get, config_set
void register_settings_commands(CommandDispatcher& dispatcher, const HostEnvironment& env);
// startup_file, send_telemetry_ping, app_build
void register_info_commands(CommandDispatcher& dispatcher, const HostEnvironment& env,
                            CommandDispatcher::TelemetryStarter start_telemetry);

}  // namespace quillet::core
