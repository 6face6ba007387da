#pragma once
// Where the host keeps its per-user files, following the XDG base-directory rules.
// The inputs are gathered once from the process so that the rules themselves are pure.
#include <optional>
#include <string>

#include "result.h"

namespace quillet::core {

struct UserDirInputs {
    std::optional<std::string> home;             // $HOME, else the password database
    std::optional<std::string> xdg_config_home;  // as set; empty or relative values are ignored
    std::optional<std::string> xdg_data_home;
    std::optional<std::string> xdg_runtime_dir;
    std::string temp_dir = "/tmp";               // $TMPDIR, else /tmp
    // Where the per-user runtime fallback lives. Fixed rather than $TMPDIR, so that every
    // launch of this user finds the same lock whatever its environment.
    std::string runtime_fallback_root = "/tmp";
    static UserDirInputs from_process();
};

// "$XDG_CONFIG_HOME/com.quillet.pdf" (default "~/.config/com.quillet.pdf"); nullopt when
// neither the variable nor the home folder is known.
std::optional<std::string> settings_dir(const UserDirInputs& in);

// "$XDG_DATA_HOME/Quillet PDF" (default "~/.local/share/Quillet PDF"), else the temporary
// folder followed by "Quillet PDF".
std::string install_id_dir(const UserDirInputs& in);

// The folder for the single-instance lock and socket: $XDG_RUNTIME_DIR, else
// "<runtime_fallback_root>/com.quillet.pdf-<uid>".
std::string runtime_dir_path(const UserDirInputs& in, unsigned uid);

// runtime_dir_path, made ready for use. The fallback under /tmp is shared ground, so it is
// created 0700 and refused when it is a link, not a folder, or belongs to someone else;
// a folder of ours with loose permissions is tightened.
Result<std::string> prepare_runtime_dir(const UserDirInputs& in);

}  // namespace quillet::core
