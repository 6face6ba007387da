/*
 * Builds the content security policy as one line of text. Script hashes and the service address
 * come from the caller, so each is checked before it joins the fixed sources: a bad hash is left
 * out, and an address without an accepted origin adds nothing. The directives are then joined in
 * table order.
 */
#include "content_policy.h"

#include <string_view>
#include <utility>

#include "product_info.h"
#include "service_addresses.h"

namespace quillet::core {
namespace {

bool is_base64_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '=' || c == '-' || c == '_';
}

// Only well-formed hash sources get into the policy; anything else could smuggle in a
// separator and a directive of its own.
bool is_hash_source(std::string_view source) {
    for (std::string_view prefix : {"'sha256-", "'sha384-", "'sha512-"}) {
        if (!source.starts_with(prefix) || !source.ends_with('\'')) continue;
        // The prefix ends in a dash and the source in a quote, so the source is at least one
        // character longer than the prefix and the subtraction cannot wrap. For 'sha256-abc=' that
        // is 13 - 8 - 1 = 4 characters, abc=.
        const std::string_view digest = source.substr(prefix.size(), source.size() - prefix.size() - 1);
        if (digest.empty()) return false;
        for (char c : digest) {
            if (!is_base64_char(c)) return false;
        }
        return true;
    }
    return false;
}

std::string connect_sources(std::string_view api_base_url) {
    // The trailing space separates the app origin; later sources bring their own leading space.
    std::string sources = "'self' ipc: ";
    sources += product::kAppOrigin;
    if (auto api = service_origin_of(api_base_url)) sources += " " + *api;
    sources += std::string(" https://*.") + product::kStorageHost;
    return sources;
}

}  // namespace

std::string content_security_policy(const std::vector<std::string>& extra_script_hashes, std::string_view api_base_url) {
    std::string script_sources = "'self' 'wasm-unsafe-eval'";
    for (const auto& hash : extra_script_hashes) {
        if (is_hash_source(hash)) script_sources += " " + hash;
    }
    // base-uri and frame-ancestors do not fall back to default-src, so they need entries of their
    // own.
    const std::pair<const char*, std::string> directives[] = {
        {"default-src", "'self'"},
        {"script-src", script_sources},
        {"style-src", "'self' 'unsafe-inline'"},
        {"img-src", "'self' data: blob:"},
        {"worker-src", "'self' blob:"},
        {"font-src", "'self' data:"},
        {"connect-src", connect_sources(api_base_url)},
        {"object-src", "'none'"},
        {"base-uri", "'self'"},
        {"frame-ancestors", "'none'"},
    };
    std::string policy;
    for (const auto& [name, sources] : directives) {
        // The separator goes before every directive but the first, which leaves none at the end.
        if (!policy.empty()) policy += "; ";
        policy += name;
        policy += ' ';
        policy += sources;
    }
    return policy;
}

}  // namespace quillet::core
