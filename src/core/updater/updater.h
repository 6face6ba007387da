#pragma once
// The updater: asks the release manifest whether a newer release exists, and installs the
// one it found into the portable layout (install_layout.h): download beside the install
// folder, signature check, unpack into a fresh folder, `current` switched over. Any
// failure leaves the running release and `current` as they were and removes what the
// attempt left behind.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../result.h"
#include "install_layout.h"
#include "release_download.h"
#include "release_manifest.h"

namespace quillet::core::updater {

struct UpdaterConfig {
    std::string current_version;
    std::string manifest_url;
    // The configured public key (base64 of the key file); empty: updates are never offered.
    std::string public_key_base64;
    std::string target = kLinuxTarget;
    InstallLayout layout;
    DownloadLimits limits;
};

struct OfferedUpdate {
    std::string current_version;
    ReleaseEntry release;
    InstallKind install_kind = InstallKind::Package;
};

class Updater {
public:
    explicit Updater(UpdaterConfig config) : config_(std::move(config)) {}
    // Stops a running install (its download is cancelled) and waits for it.
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // A newer release, or nothing (no key, any failure, no newer version). It becomes the
    // release the next install may take.
    std::optional<OfferedUpdate> check();
    // The same on a thread of the updater's own, so that a slow server never holds up the
    // caller; `done` is called on that thread.
    void check_in_background(std::function<void(std::optional<OfferedUpdate>)> done);
    // Downloads and installs `version`, which must be the one the last check offered, on
    // the calling thread. Gives the installed version.
    Result<std::string> install(const std::string& version, const DownloadEventSink& on_event);
    // The same on a thread of the updater's own; `done` is called there with the outcome.
    // Refused at once (done called here) while another install runs.
    void install_in_background(const std::string& version, DownloadEventSink on_event,
                               std::function<void(Result<std::string>)> done);

    InstallKind install_kind() const { return config_.layout.kind(); }
    const InstallLayout& layout() const { return config_.layout; }

private:
    Result<std::string> install_checked(const ReleaseEntry& release, const DownloadEventSink& on_event);

    UpdaterConfig config_;
    std::mutex mutex_;
    std::optional<ReleaseEntry> offered_;
    bool busy_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    struct Check {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Check> checks_;  // guarded by mutex_
};

}  // namespace quillet::core::updater
