#pragma once
// A host pointed at a fresh temporary home: settings and install-id folders resolved by the
// real XDG rules from that home, a fake desktop, and the real dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_dispatcher.h"
#include "support/fake_desktop.h"
#include "support/temp_dir.h"

namespace quillet::testing {

class HostFixture : public ::testing::Test {
protected:
    HostFixture();

    // The reply to one command with JSON arguments.
    core::IpcReply call(const std::string& command, const std::string& args_json = "{}");
    core::IpcReply call_raw(const std::string& command, const std::string& args_json, std::string raw_body);
    // Rebuilds the dispatcher, e.g. after changing env.
    void restart();

    TempDir temp;
    std::string home;  // temp/home
    core::HostEnvironment env;
    FakeDesktop desktop;
    int telemetry_starts = 0;
    std::unique_ptr<core::CommandDispatcher> dispatcher;
};

// The JSON string that an error reply carries for `text`.
std::string json_string(const std::string& text);
// Arguments holding one string: {"<name>":"<value>"}.
std::string string_arg(const std::string& name, const std::string& value);

}  // namespace quillet::testing
