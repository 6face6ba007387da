/*
 * Works out per-user folders from a snapshot of the environment. from_process fills UserDirInputs
 * once; settings_dir, install_id_dir and runtime_dir_path then only compute text from it, taking
 * the XDG value when it is absolute and a fallback otherwise. prepare_runtime_dir is the one that
 * creates a folder, and it must run before anything is placed in the runtime fallback.
 */
#include "user_dirs.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "product_info.h"

namespace quillet::core {
namespace {

// A variable that is set but empty counts as unset, so HOME="" still leads to the password
// database.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// The base-directory rules ignore relative values.
std::optional<std::string> absolute_only(const std::optional<std::string>& value) {
    if (!value || value->empty() || value->front() != '/') return std::nullopt;
    return value;
}

std::optional<std::string> home_from_password_database() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry and reports that through a null found,
    // so both are tested.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    // pw_dir points into buffer, so it is copied out before the buffer goes.
    return std::string(found->pw_dir);
}

std::string without_trailing_slashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Exactly one slash separates the parts: "/data//" and "x" give "/data/x", while "/" and "x" give
// "/x" instead of "//x".
std::string join(const std::string& folder, const std::string& name) {
    const std::string base = without_trailing_slashes(folder);
    return base == "/" ? "/" + name : base + "/" + name;
}

}  // namespace

UserDirInputs UserDirInputs::from_process() {
    UserDirInputs in;
    in.home = variable("HOME");
    if (!in.home) in.home = home_from_password_database();
    in.xdg_config_home = variable("XDG_CONFIG_HOME");
    in.xdg_data_home = variable("XDG_DATA_HOME");
    in.xdg_runtime_dir = variable("XDG_RUNTIME_DIR");
    in.temp_dir = absolute_only(variable("TMPDIR")).value_or("/tmp");
    return in;
}

std::optional<std::string> settings_dir(const UserDirInputs& in) {
    if (auto config = absolute_only(in.xdg_config_home)) return join(*config, product::kIdentifier);
    if (auto home = absolute_only(in.home)) return join(join(*home, ".config"), product::kIdentifier);
    return std::nullopt;
}

std::string install_id_dir(const UserDirInputs& in) {
    if (auto data = absolute_only(in.xdg_data_home)) return join(*data, product::kName);
    if (auto home = absolute_only(in.home)) return join(join(*home, ".local/share"), product::kName);
    // An empty folder would make join return "/" plus the name, a path in the root.
    return join(in.temp_dir.empty() ? "/tmp" : in.temp_dir, product::kName);
}

std::string runtime_dir_path(const UserDirInputs& in, unsigned uid) {
    if (auto runtime = absolute_only(in.xdg_runtime_dir)) return without_trailing_slashes(*runtime);
    return join(in.runtime_fallback_root, std::string(product::kIdentifier) + "-" + std::to_string(uid));
}

Result<std::string> prepare_runtime_dir(const UserDirInputs& in) {
    const std::string path = runtime_dir_path(in, getuid());
    if (absolute_only(in.xdg_runtime_dir)) return path;  // the session manager made it for us

    // EEXIST is the normal case after an earlier launch; the checks below decide whether that
    // folder is acceptable.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return Error{"Could not create the runtime folder " + path + "."};
    }
    // lstat looks at the entry itself, so a link to a folder fails S_ISDIR; stat would follow it.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        return Error{"The runtime folder " + path + " is not a private folder of this user."};
    }
    // The mask picks the group and other bits: 0755 leaves 0055 and is tightened, 0700 leaves 0
    // and is left alone.
    if ((info.st_mode & 0077) != 0 && ::chmod(path.c_str(), 0700) != 0) {
        return Error{"Could not make the runtime folder " + path + " private."};
    }
    return path;
}

}  // namespace quillet::core
