#pragma once
// Fetching the release manifest and downloading the release archive with libcurl. Only
// https addresses are fetched, and plain http to this machine (127.0.0.1, localhost,
// [::1]) for tests and self-hosted services on the same computer.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "../result.h"

namespace quillet::core::updater {

struct DownloadEvent {
    enum class Kind { Started, Progress, Finished };
    Kind kind = Kind::Started;
    std::optional<std::uint64_t> content_length;  // Started: when the server announced it
    std::uint64_t chunk_length = 0;                // Progress: bytes in this piece
};
using DownloadEventSink = std::function<void(const DownloadEvent&)>;

struct DownloadLimits {
    // A release archive is a few tens of megabytes; a larger answer is refused.
    std::uint64_t max_bytes = 512ull << 20;
    long connect_timeout_ms = 15000;
    // The transfer is abandoned when it stays slower than 1 byte/s for this long.
    long stall_timeout_s = 30;
    // When set and true, the download stops (and its file goes) at the next piece.
    const std::atomic<bool>* cancel = nullptr;
};

// The answer's body (status 200 only), at most `max_bytes` long.
// `cancel`, when set and true, stops the request.
Result<std::string> fetch_text(const std::string& url, std::uint64_t max_bytes, long timeout_ms = 15000,
                               const std::atomic<bool>* cancel = nullptr);

// Downloads into a new file "<folder>/.download-XXXXXX" and gives its path. On any failure
// (refused address, HTTP error, a dropped connection, too many bytes, a full disk) the
// partial file is removed and nothing is left in the folder.
Result<std::string> download_to_folder(const std::string& url, const std::string& folder, const DownloadLimits& limits,
                                       const DownloadEventSink& on_event);

}  // namespace quillet::core::updater
