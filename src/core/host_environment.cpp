/*
 * Gathers the arguments and the user's folders into one value; a null argv gives an empty list,
 * and null entries are skipped.
 */
#include "host_environment.h"

#include "user_dirs.h"

namespace quillet::core {

HostEnvironment HostEnvironment::from_process(int argc, char** argv) {
    HostEnvironment env;
    for (int i = 0; argv != nullptr && i < argc; ++i) {
        if (argv[i] != nullptr) env.argv.emplace_back(argv[i]);
    }
    const UserDirInputs dirs = UserDirInputs::from_process();
    env.config_dir = core::settings_dir(dirs);
    env.install_id_dir = core::install_id_dir(dirs);
    return env;
}

}  // namespace quillet::core
