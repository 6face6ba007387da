#pragma once
// The three addresses of the Quillet service: the API base, the website and the update
// manifest. Built-in defaults come from config/product.json; a user may point the app at
// another service through the same keys in client.json. The host reads them when it serves
// the interface (the API origin goes into the content security policy) and for the usage
// ping, so a change takes effect at the next start.
#include <optional>
#include <string>
#include <string_view>

namespace quillet::core {

struct ServiceAddresses {
    std::string api_base_url;         // settings key apiBaseUrl
    std::string website_url;          // settings key websiteUrl
    std::string update_manifest_url;  // settings key updateManifestUrl
};

ServiceAddresses built_in_service_addresses();

// The lower-cased "scheme://host[:port]" of an address a service may live at: an absolute
// https URL, or an http URL on this machine (127.0.0.1, localhost, [::1]). Anything else
// (another scheme, plain http elsewhere, user info, a malformed host or port, blanks,
// quotes, control or non-ASCII characters) gives nullopt. The origin is safe to put into a
// header: it holds only letters, digits, ".", "-", ":", "[", "]" and "/".
std::optional<std::string> service_origin_of(std::string_view url);

// The built-in addresses, each replaced by the settings file's value under its key when
// that value is a string that service_origin_of accepts. Broken JSON, a non-object or a
// value of another type leaves the default.
ServiceAddresses service_addresses_from_settings(std::string_view settings_text);

// The same, read from client.json in `settings_dir` (defaults when it cannot be read).
ServiceAddresses load_service_addresses(const std::optional<std::string>& settings_dir);

// Where the usage ping goes: the telemetry path on the API's origin.
std::string usage_ping_url_for(const ServiceAddresses& addresses);

}  // namespace quillet::core
