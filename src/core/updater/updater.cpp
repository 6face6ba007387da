/*
 * Looks for a newer release and installs it, on the caller's thread or on threads the updater
 * owns. check() stores what it found in offered_, and install() accepts only the version stored
 * there, so a successful check has to come first. install_checked() then downloads, verifies,
 * unpacks, places and switches, returning at the first failure. mutex_ guards offered_, busy_ and
 * checks_, while cancel_ is handed to both the manifest request and the download.
 */
#include "updater.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "minisign.h"
#include "semver.h"
#include "tar_gz_unpack.h"

namespace quillet::core::updater {
namespace fs = std::filesystem;
namespace {

// Removes a path (file or folder) when it goes out of scope, unless released.
class Leftover {
public:
    explicit Leftover(std::string path) : path_(std::move(path)) {}
    ~Leftover() {
        if (path_.empty()) return;
        // A destructor must not throw, so the error goes unreported. A path that no longer exists
        // is not an error.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Leftover(const Leftover&) = delete;
    Leftover& operator=(const Leftover&) = delete;

private:
    std::string path_;
};

// The release folder the running program came from, when it came from one.
std::optional<std::string> running_release(const InstallLayout& layout) {
    if (layout.kind() != InstallKind::Portable) return std::nullopt;
    std::error_code ec;
    return fs::canonical(layout.executable_path, ec).parent_path().filename().string();
}

}  // namespace

Updater::~Updater() {
    // Set before the joins, so that a running transfer can end early instead of being waited out.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
    std::vector<Check> checks;
    {
        std::lock_guard lock(mutex_);
        // The threads are joined outside the lock because check() takes the same mutex; joining
        // under it could wait forever.
        checks.swap(checks_);
    }
    for (auto& check : checks) check.thread.join();
}

void Updater::check_in_background(std::function<void(std::optional<OfferedUpdate>)> done) {
    std::lock_guard lock(mutex_);
    // Joins the threads of earlier checks that have ended, since a std::thread must not be
    // destroyed while joinable. Checks still running are left alone.
    std::erase_if(checks_, [](Check& check) {
        if (!check.finished->load()) return false;
        check.thread.join();
        return true;
    });
    // Shared with the thread because the list entry holding it may move or go while the thread
    // still has to set it.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, finished, done = std::move(done)] {
        done(check());
        *finished = true;
    });
    checks_.push_back({std::move(thread), finished});
}

std::optional<OfferedUpdate> Updater::check() {
    {
        // Whatever this check finds replaces what the last one offered, a failure included.
        std::lock_guard lock(mutex_);
        offered_.reset();
    }
    if (config_.public_key_base64.empty() || !parse_configured_public_key(config_.public_key_base64)) return std::nullopt;
    const auto running = parse_semver(config_.current_version);
    if (!running) return std::nullopt;
    auto text = fetch_text(config_.manifest_url, kMaxManifestBytes, 15000, &cancel_);
    if (!text) return std::nullopt;
    auto release = parse_release_manifest(text.value(), config_.target);
    // Equal versions are dropped as well as older ones: 1.2.0 running and 1.2.0-rc.1 in the
    // manifest offers nothing.
    if (!release || compare_semver(release.value().semver, *running) <= 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    offered_ = release.value();
    return OfferedUpdate{config_.current_version, release.value(), install_kind()};
}

Result<std::string> Updater::install(const std::string& version, const DownloadEventSink& on_event) {
    if (install_kind() != InstallKind::Portable)
        return Error{"This copy is managed by the system’s package manager; update it there."};
    std::optional<ReleaseEntry> release;
    {
        std::lock_guard lock(mutex_);
        // Works on a copy, so a check that clears offered_ during the download does not affect
        // this install.
        if (offered_ && offered_->version == version) release = offered_;
    }
    if (!release) return Error{"This update is no longer offered; check for updates again."};
    return install_checked(*release, on_event);
}

Result<std::string> Updater::install_checked(const ReleaseEntry& release, const DownloadEventSink& on_event) {
    auto key = parse_configured_public_key(config_.public_key_base64);
    if (!key) return key.error();
    const InstallLayout& layout = config_.layout;
    std::error_code ec;
    fs::create_directories(layout.root, ec);
    if (ec) return Error{"Could not install the update."};

    DownloadLimits limits = config_.limits;
    // Replaces any cancel flag from the configuration, so the destructor can stop this download.
    limits.cancel = &cancel_;
    auto archive = download_to_folder(release.url, layout.root, limits, on_event);
    if (!archive) return archive.error();
    // From here on every return removes the archive, success included.
    Leftover archive_file(archive.value());
    // The signature is checked before unpacking, so no entry of an unverified archive is read.
    if (auto verified = verify_minisign_file(key.value(), release.signature, archive.value()); !verified)
        return verified.error();

    std::string unpack_dir = layout.root + "/.unpack-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so unpack_dir is usable only after this
    // call.
    if (::mkdtemp(unpack_dir.data()) == nullptr) return Error{"Could not install the update."};
    Leftover unpacked(unpack_dir);
    if (auto status = unpack_tar_gz(archive.value(), unpack_dir); !status) return status.error();
    if (auto status = place_release(layout, unpack_dir, release.version); !status) return status.error();
    if (auto status = switch_current(layout, release.version); !status) {
        // The release is already in its version folder at this point, so a failed switch has to
        // take it away again.
        fs::remove_all(layout.version_folder(release.version), ec);
        return status.error();
    }
    prune_releases(layout, running_release(layout));
    return release.version;
}

void Updater::install_in_background(const std::string& version, DownloadEventSink on_event,
                                    std::function<void(Result<std::string>)> done) {
    std::lock_guard lock(mutex_);
    if (busy_) {
        done(Error{"An update is already being installed."});
        return;
    }
    // Assigning to a std::thread that is still joinable would end the program.
    if (worker_.joinable()) worker_.join();  // the previous install, finished
    busy_ = true;
    worker_ = std::thread([this, version, on_event = std::move(on_event), done = std::move(done)] {
        auto outcome = install(version, on_event);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        done(std::move(outcome));
    });
}

}  // namespace quillet::core::updater
