#pragma once
// Facts about this process and user that the commands need, gathered once at start so
// that tests can point them at temporary folders.
#include <optional>
#include <string>
#include <vector>

namespace quillet::core {

struct HostEnvironment {
    std::vector<std::string> argv;            // this process's arguments, program path first
    std::optional<std::string> config_dir;    // folder holding client.json; nullopt when unknown
    std::string install_id_dir;               // folder holding install-id
    static HostEnvironment from_process(int argc, char** argv);  // XDG rules, see user_dirs.h
};

}  // namespace quillet::core
