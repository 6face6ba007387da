/*
 * Works out which three service addresses to use and reduces an address to its bare origin. The
 * checks rest on service_origin_of, which walks the text from scheme to authority to host and port
 * and gives up at the first part it can't accept. Loading starts from the built-in addresses and
 * lets a settings value through only if that check passes; the ping URL runs the check again on
 * the API base. No state is kept between calls.
 */
#include "service_addresses.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "product_info.h"
#include "settings_file.h"

namespace quillet::core {
namespace {

bool is_ascii_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char above 0x7f can be.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Characters that never appear unencoded in a URL; refusing them keeps the address from
// breaking out of the places it is written into.
bool has_forbidden_character(std::string_view url) {
    for (unsigned char c : url) {
        // The bounds also cover DEL and every byte of a multi-byte UTF-8 character, so an
        // international host name must arrive in its ASCII form.
        if (c <= 0x20 || c >= 0x7f) return true;
        if (std::string_view("\"'<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos) return true;
    }
    return false;
}

bool is_host_name(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
    if (host.find("..") != std::string_view::npos) return false;
    return std::all_of(host.begin(), host.end(), [](char c) { return is_ascii_alnum(c) || c == '-' || c == '.'; });
}

bool is_bracketed_ip6(std::string_view host) {
    // Four characters is the shortest form that can pass, as in [::].
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    const std::string_view inside = host.substr(1, host.size() - 2);
    return inside.find(':') != std::string_view::npos &&
           std::all_of(inside.begin(), inside.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
}

bool is_port(std::string_view port) {
    // The five-digit cap keeps std::stoi from overflowing: 99999 still converts and then fails the
    // range test below.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), is_ascii_digit)) return false;
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

bool is_this_machine(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

}  // namespace

ServiceAddresses built_in_service_addresses() {
    return {product::kApiBaseUrl, product::kWebsiteUrl, product::kUpdateManifestUrl};
}

std::optional<std::string> service_origin_of(std::string_view url) {
    if (has_forbidden_character(url)) return std::nullopt;
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return std::nullopt;
    const std::string scheme = lower(url.substr(0, scheme_end));
    if (scheme != "https" && scheme != "http") return std::nullopt;

    std::string_view authority = url.substr(scheme_end + 3);
    // Without a path, query or fragment, find_first_of gives npos and substr keeps the whole rest.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host = authority;
    std::string_view port;
    // Kept apart from the port text so that a colon with nothing after it counts as an empty port,
    // which is_port refuses, and not as no port.
    bool has_port = false;
    // An IPv6 host has colons of its own, so its end is found by the closing bracket; only a colon
    // right after that starts a port.
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            has_port = true;
            port = after.substr(1);
        }
        if (!is_bracketed_ip6(host)) return std::nullopt;
    } else {
        if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            has_port = true;
        }
        if (!is_host_name(host)) return std::nullopt;
    }
    if (has_port && !is_port(port)) return std::nullopt;

    // Must come before the local check, which compares exactly: LocalHost has to become localhost
    // first.
    const std::string host_text = lower(host);
    if (scheme == "http" && !is_this_machine(host_text)) return std::nullopt;
    std::string origin = scheme + "://" + host_text;
    // The port is copied as written, even the scheme's default, so an https address with :443 and
    // one without give different origins.
    if (has_port) origin += ":" + std::string(port);
    return origin;
}

ServiceAddresses service_addresses_from_settings(std::string_view settings_text) {
    ServiceAddresses addresses = built_in_service_addresses();
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // leaves by the same way as an array.
    const auto settings = nlohmann::json::parse(settings_text, nullptr, /*allow_exceptions=*/false);
    if (!settings.is_object()) return addresses;
    const auto take = [&settings](const char* key, std::string& address) {
        const auto found = settings.find(key);
        if (found == settings.end() || !found->is_string()) return;
        const auto& value = found->get_ref<const std::string&>();
        // The origin only decides; the value is stored whole, with its path and original case.
        if (service_origin_of(value)) address = value;
    };
    take("apiBaseUrl", addresses.api_base_url);
    take("websiteUrl", addresses.website_url);
    take("updateManifestUrl", addresses.update_manifest_url);
    return addresses;
}

ServiceAddresses load_service_addresses(const std::optional<std::string>& settings_dir) {
    return service_addresses_from_settings(load_settings_text(settings_dir));
}

std::string usage_ping_url_for(const ServiceAddresses& addresses) {
    // Only the origin is used, so a path in the API base does not reach the ping URL. The struct
    // may be filled without the loader, hence the fresh check and the built-in fallback.
    const auto origin = service_origin_of(addresses.api_base_url);
    const auto fallback = service_origin_of(product::kApiBaseUrl);
    return origin.value_or(fallback.value_or("")) + product::kTelemetryPath;
}

}  // namespace quillet::core
