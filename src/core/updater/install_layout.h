#pragma once
// Where a portable copy lives and how a new release takes its place:
//   <root>/<version>/bin/<executable>  one folder per installed release (the release
//                                   archive's tree: bin/, lib/, share/)
//   <root>/current -> <version>     the release that starts; the desktop entry and the
//                                   launcher go through it
// <root> is ~/.local/lib/quillet-pdf. Only a copy started from under <root>/<version>/ is
// "portable" and may replace itself; any other (the Debian package's /usr/bin, a build
// tree) leaves its files to whoever put them there.
#include <optional>
#include <string>

#include "../result.h"

namespace quillet::core::updater {

enum class InstallKind { Portable, Package };

// Environment variables that point the updater elsewhere, for tests of the real binary:
//   QUILLET_INSTALL_ROOT     the install root in place of ~/.local/lib/quillet-pdf
//   QUILLET_EXECUTABLE_PATH  the running executable in place of /proc/self/exe
inline constexpr const char* kInstallRootVariable = "QUILLET_INSTALL_ROOT";
inline constexpr const char* kExecutablePathVariable = "QUILLET_EXECUTABLE_PATH";
inline constexpr int kVersionsKept = 2;

struct InstallLayout {
    std::string root;             // "" when no home folder is known
    std::string executable_path;  // the running program
    std::string executable_name;  // the program's path inside a release folder, e.g. "bin/quillet-pdf"

    static InstallLayout from_process(const std::string& executable_name);

    // Portable when the executable is <root>/<semantic version>/<executable name>, judged on
    // the real paths (links resolved).
    InstallKind kind() const;
    std::string version_folder(const std::string& version) const { return root + "/" + version; }
    std::string current_link() const { return root + "/current"; }
    // What a restart runs: <root>/current/<executable name>.
    std::string current_executable() const { return current_link() + "/" + executable_name; }
};

// Moves an unpacked release folder into place as <root>/<version>. The release folder is
// `unpacked` itself or its single sub-folder, whichever holds the executable as a regular,
// executable file. A leftover <root>/<version> that `current` does not point at is
// replaced; the one `current` points at is never touched.
Status place_release(const InstallLayout& layout, const std::string& unpacked, const std::string& version);

// Points <root>/current at <version> in one step: a new link under a temporary name,
// renamed over the old one, so that a start at any moment finds one or the other.
Status switch_current(const InstallLayout& layout, const std::string& version);

// Removes release folders beyond the kVersionsKept newest, never the one `current` points
// at nor `keep` (the running release), and leftovers of interrupted installs.
void prune_releases(const InstallLayout& layout, const std::optional<std::string>& keep);

// The folder name that `current` points at, if it is a link to a release folder.
std::optional<std::string> current_version(const InstallLayout& layout);

}  // namespace quillet::core::updater
