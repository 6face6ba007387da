#include "usage_ping.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <sys/utsname.h>

#include <nlohmann/json.hpp>

#include "install_id.h"
#include "json_text.h"
#include "product_info.h"
#include "service_addresses.h"

namespace quillet::core {
namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// libcurl's global set-up is not safe to race with other threads on every build of it, so
// it happens once, before the first handle.
bool curl_ready() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

std::size_t discard_answer(char*, std::size_t size, std::size_t count, void*) { return size * count; }

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void post_json(const std::string& url, const std::string& body) {
    if (!curl_ready()) return;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return;

    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // A small body goes out with the headers; waiting for "100 Continue" would only cost time.
    if (headers != nullptr) {
        if (curl_slist* more = curl_slist_append(headers, "Expect:")) headers = more;
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> header_list(headers);
    if (!header_list) return;

    CURL* h = easy.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, header_list.get());
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(kUsagePingTimeLimit).count()));
    // Signals cannot interrupt a lookup on a thread that is not the main one; the time limit
    // must hold without them.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The peer must prove who it is; these are libcurl's defaults, stated so that nobody
    // "fixes" a certificate problem by turning them off.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &discard_answer);

    // The outcome is of no interest to anyone: no retry, nothing shown, nothing logged.
    [[maybe_unused]] const CURLcode outcome = curl_easy_perform(h);
}

}  // namespace

std::string leading_version_number(std::string_view release) {
    std::size_t end = 0;  // one past the last digit of a complete number
    std::size_t i = 0;
    while (i < release.size() && is_digit(release[i])) {
        while (i < release.size() && is_digit(release[i])) ++i;
        end = i;
        if (i < release.size() && release[i] == '.') ++i;
        else break;
    }
    return std::string(release.substr(0, end));
}

OsFacts current_os_facts() {
    OsFacts facts{"linux", {}, {}};
    struct utsname names {};
    if (uname(&names) == 0) {
        facts.arch.assign(names.machine, strnlen(names.machine, sizeof names.machine));
        facts.os_version = leading_version_number(
            std::string_view(names.release, strnlen(names.release, sizeof names.release)));
    }
    return facts;
}

std::string usage_ping_body(std::string_view app_version, std::string_view install_id, const OsFacts& os) {
    // nlohmann's default object keeps its keys sorted, which is the order the service expects.
    const nlohmann::json body = {
        {"app", "pdf"},
        {"appVersion", std::string(app_version)},
        {"arch", os.arch},
        {"installId", std::string(install_id)},
        {"os", os.os},
        {"osVersion", os.os_version},
    };
    return to_json_text(body);
}

std::string usage_ping_url(const UsagePingTarget& target) {
    if (!target.url.empty()) return target.url;
    return usage_ping_url_for(load_service_addresses(target.settings_dir));
}

void send_usage_ping(const UsagePingTarget& target, const std::string& install_id_dir) {
    try {
        const std::string install_id = get_install_id(install_id_dir);
        const std::string body = usage_ping_body(product::kVersion, install_id, current_os_facts());
        post_json(usage_ping_url(target), body);
    } catch (...) {
        // Out of memory or a library surprise: the ping is best effort and simply not sent.
    }
}

void start_usage_ping_thread(UsagePingTarget target, std::string install_id_dir) {
    try {
        curl_ready();  // on the caller's thread, before any ping thread can race for it
        std::thread([target = std::move(target), dir = std::move(install_id_dir)] {
            send_usage_ping(target, dir);
        }).detach();
    } catch (...) {
        // No thread could be started (or the arguments could not be copied): no ping today.
    }
}

std::function<void()> usage_ping_starter(std::string install_id_dir, UsagePingTarget target) {
    return [dir = std::move(install_id_dir), target = std::move(target)] { start_usage_ping_thread(target, dir); };
}

}  // namespace quillet::core
