/*
 * Fetches over libcurl in two ways: a short text into memory, and a release into a new temporary
 * file. Both start from the same prepared handle, accept only status 200, cap the number of bytes
 * and can be cancelled from another thread through an atomic flag. The calls block until the
 * transfer ends, and the download events run on the calling thread, so a slow listener slows the
 * download. Libcurl passes data to the write callbacks, where any refusal ends the transfer.
 */
#include "release_download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "../service_addresses.h"
#include "../unique_fd.h"

namespace quillet::core::updater {
namespace {

constexpr const char* kDownloadError = "Could not download the update.";

bool curl_ready() {
    static std::once_flag once;
    static bool ready = false;
    // libcurl's global setup runs once and its result is remembered; after a failure, every later
    // request is refused without another try.
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// A handle for `url` with the rules every updater request follows.
Easy prepared_handle(const std::string& url, long connect_timeout_ms, long stall_timeout_s) {
    // A null handle covers an address that is not accepted as well as a failed libcurl setup;
    // callers report both with their general error.
    if (!service_origin_of(url) || !curl_ready()) return nullptr;
    Easy easy(curl_easy_init());
    if (!easy) return nullptr;
    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A download host may send us on to a mirror, but only over https.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // This makes libcurl fail on statuses from 400 up. Other answers that are not 200, such as
    // 204, are left for answered_ok() to reject.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which would affect the whole process when
    // requests run on background threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
    // Together with the next option this ends a transfer that stays below 1 byte per second for
    // the given time. A slow download that keeps moving is not cut off.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, stall_timeout_s);
    return easy;
}

bool answered_ok(CURL* h) {
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return status == 200;
}

struct TextSink {
    std::string body;
    std::uint64_t max_bytes = 0;
};

std::size_t append_text(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<TextSink*>(user);
    const std::size_t length = size * count;
    // Counts the bytes that really arrive, so it also stops a body whose length was not announced.
    // With a limit of 10 and 8 bytes held, a piece of 4 is refused whole.
    if (sink->body.size() + length > sink->max_bytes) return CURL_WRITEFUNC_ERROR;
    sink->body.append(data, length);
    return length;
}

struct FileSink {
    CURL* handle = nullptr;
    int fd = -1;
    std::uint64_t received = 0;
    std::uint64_t max_bytes = 0;
    bool started = false;
    // The pointer must be set, since it is followed without a check; the function it points to may
    // be empty.
    const DownloadEventSink* on_event = nullptr;

    void start() {
        if (started) return;
        started = true;
        DownloadEvent event{DownloadEvent::Kind::Started, std::nullopt, 0};
        // libcurl reports -1 when the server gave no length, and the event then carries none.
        curl_off_t length = -1;
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
            event.content_length = static_cast<std::uint64_t>(length);
        if (*on_event) (*on_event)(event);
    }
};

bool write_all(int fd, const char* data, std::size_t length) {
    // write may take fewer bytes than offered: if 6 of 10 are taken, the next round offers the
    // remaining 4.
    while (length > 0) {
        const ssize_t wrote = ::write(fd, data, length);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        data += wrote;
        length -= static_cast<std::size_t>(wrote);
    }
    return true;
}

std::size_t append_file(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<FileSink*>(user);
    const std::size_t length = size * count;
    // The status is checked before anything is written or announced, so the body of another answer
    // causes neither a Started event nor file content.
    if (!answered_ok(sink->handle)) return CURL_WRITEFUNC_ERROR;
    sink->start();
    if (sink->received + length > sink->max_bytes) return CURL_WRITEFUNC_ERROR;
    if (!write_all(sink->fd, data, length)) return CURL_WRITEFUNC_ERROR;
    sink->received += length;
    // Sent only after the piece is written. It carries the size of this piece, not the running
    // total; a listener has to add them up.
    if (*sink->on_event) (*sink->on_event)({DownloadEvent::Kind::Progress, std::nullopt, length});
    return length;
}

int check_cancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    // A nonzero result makes libcurl abort the transfer. Without a flag the transfer cannot be
    // cancelled.
    return cancel != nullptr && cancel->load() ? 1 : 0;
}

}  // namespace

Result<std::string> fetch_text(const std::string& url, std::uint64_t max_bytes, long timeout_ms,
                               const std::atomic<bool>* cancel) {
    // 1500 ms gives a stall time of 2 s, just above the overall timeout, which therefore ends the
    // request first. The added 1 also avoids 0, which would turn the stall check off.
    Easy easy = prepared_handle(url, timeout_ms, timeout_ms / 1000 + 1);
    if (!easy) return Error{"Could not check for updates."};
    TextSink sink{{}, max_bytes};
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, timeout_ms);
    curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_bytes));
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &append_text);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &check_cancel);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, cancel);
    // libcurl calls the progress function only when this is 0; without it the cancel flag would
    // never be read.
    curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    if (curl_easy_perform(easy.get()) != CURLE_OK || !answered_ok(easy.get())) return Error{"Could not check for updates."};
    return std::move(sink.body);
}

Result<std::string> download_to_folder(const std::string& url, const std::string& folder, const DownloadLimits& limits,
                                       const DownloadEventSink& on_event) {
    Easy easy = prepared_handle(url, limits.connect_timeout_ms, limits.stall_timeout_s);
    if (!easy) return Error{kDownloadError};
    // mkostemp fills in the X's inside this string, so it then holds the real file name. The
    // prefix is one that prune_releases() clears away after an interrupted run.
    std::string path = folder + "/.download-XXXXXX";
    UniqueFd fd(::mkostemp(path.data(), O_CLOEXEC));
    if (!fd.valid()) return Error{kDownloadError};

    FileSink sink{easy.get(), fd.get(), 0, limits.max_bytes, false, &on_event};
    curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &append_file);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &check_cancel);
    curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, limits.cancel);
    curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    const bool fetched = curl_easy_perform(easy.get()) == CURLE_OK && answered_ok(easy.get());
    // The order matters: the data is synced first, then the close is checked for a late write
    // error. If any step fails, the file is deleted and no Finished event is sent.
    const bool stored = fetched && ::fsync(fd.get()) == 0 && fd.close_checked();
    if (!stored) {
        ::unlink(path.c_str());
        return Error{kDownloadError};
    }
    sink.start();  // an empty body never reached the writer
    if (on_event) on_event({DownloadEvent::Kind::Finished, std::nullopt, 0});
    // The file now belongs to the caller, who has to remove it when done.
    return path;
}

}  // namespace quillet::core::updater
