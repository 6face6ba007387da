/*
 * Finds out whether the running copy may replace itself, and moves releases in and out of the
 * install root. An install calls place_release first and switch_current second, because switching
 * does not check that the version folder exists. Pruning comes last and reads the `current` link
 * again to learn what it must keep. A folder counts as a release only if its name parses as a
 * semantic version, and that same test guards the version strings passed in before they become
 * part of a path.
 */
#include "install_layout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "../random_bytes.h"
#include "../user_dirs.h"
#include "semver.h"

namespace quillet::core::updater {
namespace fs = std::filesystem;
namespace {

Error install_error() { return Error{"Could not install the update."}; }

bool is_release_name(const std::string& name) { return parse_semver(name).has_value(); }

// lstat looks at the entry itself, so a symbolic link in the program's place is refused even if it
// leads to an executable. Only the owner's execute bit counts.
bool holds_executable(const fs::path& folder, const std::string& name) {
    struct stat info {};
    const auto path = (folder / name).string();
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR);
}

std::optional<fs::path> release_folder_in(const fs::path& unpacked, const std::string& executable) {
    if (holds_executable(unpacked, executable)) return unpacked;
    std::error_code ec;
    std::optional<fs::path> only;
    for (const auto& entry : fs::directory_iterator(unpacked, ec)) {
        // A second entry, a plain file or a link ends the search without a result. An archive
        // holding just app-1.2.0/ is accepted if the program is inside; one holding app-1.2.0/ and
        // a README beside it is not.
        if (only || !entry.is_directory(ec) || entry.is_symlink(ec)) return std::nullopt;
        only = entry.path();
    }
    if (only && holds_executable(*only, executable)) return only;
    return std::nullopt;
}

}  // namespace

InstallLayout InstallLayout::from_process(const std::string& executable_name) {
    InstallLayout layout;
    layout.executable_name = executable_name;
    // A relative or empty value is ignored and the home folder decides. If that is unknown too,
    // root stays empty and kind() answers Package.
    if (const char* root = std::getenv(kInstallRootVariable); root != nullptr && root[0] == '/') {
        layout.root = root;
    } else if (const auto home = UserDirInputs::from_process().home; home && !home->empty()) {
        layout.root = *home + "/.local/lib/quillet-pdf";
    }
    if (const char* exe = std::getenv(kExecutablePathVariable); exe != nullptr && exe[0] == '/') {
        layout.executable_path = exe;
    } else {
        std::error_code ec;
        // A failed read leaves an empty path, which kind() also takes as Package.
        layout.executable_path = fs::read_symlink("/proc/self/exe", ec).string();
    }
    return layout;
}

InstallKind InstallLayout::kind() const {
    if (root.empty() || executable_path.empty()) return InstallKind::Package;
    std::error_code ec;
    const auto real_root = fs::canonical(root, ec);
    if (ec) return InstallKind::Package;
    const auto real_exe = fs::canonical(executable_path, ec);
    if (ec) return InstallKind::Package;
    // The release folder is as many levels up as the executable's name inside it is deep.
    auto folder = real_exe;
    // With "bin/quillet-pdf" the loop runs twice: <root>/1.2.0/bin/quillet-pdf becomes
    // <root>/1.2.0/bin, then <root>/1.2.0.
    for (const auto& part : fs::path(executable_name)) {
        (void)part;
        folder = folder.parent_path();
    }
    // Going up only counted levels; joining the name back on proves that the levels removed were
    // the expected ones.
    if (folder / executable_name != real_exe) return InstallKind::Package;
    if (folder.parent_path() != real_root || !is_release_name(folder.filename().string())) return InstallKind::Package;
    return InstallKind::Portable;
}

std::optional<std::string> current_version(const InstallLayout& layout) {
    std::error_code ec;
    const auto target = fs::read_symlink(layout.current_link(), ec);
    // Only a bare name such as "1.2.0" counts. A link to "/opt/1.2.0" or "old/1.2.0" gives no
    // version, even if it leads to a real folder.
    if (ec || target.has_parent_path() || !is_release_name(target.string())) return std::nullopt;
    return target.string();
}

Status place_release(const InstallLayout& layout, const std::string& unpacked, const std::string& version) {
    if (!is_release_name(version)) return install_error();
    const auto release = release_folder_in(unpacked, layout.executable_name);
    if (!release) return Error{"The update archive does not hold the program."};
    const auto destination = layout.version_folder(version);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link under this name is also seen as
    // occupying it.
    if (fs::symlink_status(destination, ec).type() != fs::file_type::not_found) {
        if (current_version(layout) == version) return install_error();
        // rename cannot replace a folder that has content, so the leftover has to go first.
        fs::remove_all(destination, ec);
        if (ec) return install_error();
    }
    // rename works only within one filesystem, so the unpacked folder must be on the same one as
    // the root.
    if (::rename(release->c_str(), destination.c_str()) != 0) return install_error();
    return success();
}

Status switch_current(const InstallLayout& layout, const std::string& version) {
    if (!is_release_name(version)) return install_error();
    const std::string temp = layout.root + "/.current-" + random_hex_id();
    // The target is the bare version, resolved relative to the root; this is also the form
    // current_version() accepts.
    if (::symlink(version.c_str(), temp.c_str()) != 0) return install_error();
    if (::rename(temp.c_str(), layout.current_link().c_str()) != 0) {
        ::unlink(temp.c_str());
        return install_error();
    }
    // Syncing the folder pushes the renamed link to disk. The switch has already taken effect, so
    // a failure here does not change the result.
    if (int folder = ::open(layout.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return success();
}

void prune_releases(const InstallLayout& layout, const std::optional<std::string>& keep) {
    std::error_code ec;
    std::vector<std::pair<SemVer, std::string>> releases;
    for (const auto& entry : fs::directory_iterator(layout.root, ec)) {
        const auto name = entry.path().filename().string();
        // These prefixes mark temporary entries, and they are removed whatever their age. Pruning
        // must therefore not overlap with a download, unpacking or switch in the same root.
        if (name.starts_with(".unpack-") || name.starts_with(".download-") || name.starts_with(".current-")) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
            continue;
        }
        if (entry.is_symlink(ec) || !entry.is_directory(ec)) continue;
        if (auto semver = parse_semver(name)) releases.emplace_back(*semver, name);
    }
    std::sort(releases.begin(), releases.end(),
              [](const auto& a, const auto& b) { return compare_semver(a.first, b.first) > 0; });
    const auto current = current_version(layout);
    // The list is sorted newest first. With 1.3.0, 1.2.0, 1.1.0 and 1.0.0, and `current` at 1.0.0,
    // the loop looks at the last two, removes 1.1.0 and spares 1.0.0, so more than kVersionsKept
    // folders can remain.
    for (std::size_t i = kVersionsKept; i < releases.size(); ++i) {
        const auto& name = releases[i].second;
        // An empty optional equals no name, so without a current link or a `keep` value that half
        // of the test spares nothing.
        if (name == current || name == keep) continue;
        std::error_code ignored;
        fs::remove_all(layout.version_folder(name), ignored);
    }
}

}  // namespace quillet::core::updater
