/*
 * Sets up the temporary home, derives the host's folders from it and sends commands straight to
 * the dispatcher as IpcRequest values. The JSON helpers build arguments and expected replies with
 * proper escaping.
 */
#include "support/host_fixture.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "user_dirs.h"

namespace quillet::testing {

HostFixture::HostFixture() : home(temp / "home") {
    ::mkdir(home.c_str(), 0700);
    // The XDG fields are not filled in here, so the folders follow from `home`. `env` must be
    // complete before restart() passes it on.
    core::UserDirInputs dirs;
    dirs.home = home;
    dirs.temp_dir = temp.path();
    env.argv = {"/usr/bin/quillet-pdf"};
    env.config_dir = core::settings_dir(dirs);
    env.install_id_dir = core::install_id_dir(dirs);
    restart();
}

void HostFixture::restart() {
    // The counter is not reset, so starts add up across restarts.
    dispatcher = std::make_unique<core::CommandDispatcher>(env, desktop, [this] { ++telemetry_starts; });
}

core::IpcReply HostFixture::call(const std::string& command, const std::string& args_json) {
    return dispatcher->handle(core::IpcRequest{command, args_json, false, {}});
}

core::IpcReply HostFixture::call_raw(const std::string& command, const std::string& args_json, std::string raw_body) {
    return dispatcher->handle(core::IpcRequest{command, args_json, true, std::move(raw_body)});
}

std::string json_string(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string string_arg(const std::string& name, const std::string& value) {
    // The inner pair becomes one key and its value: ("path", "/a") gives {"path":"/a"}.
    return nlohmann::json{{name, value}}.dump();
}

}  // namespace quillet::testing
