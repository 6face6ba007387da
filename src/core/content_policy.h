#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "product_info.h"

namespace quillet::core {

// The content security policy sent with every HTML document the host serves.
// `extra_script_hashes` are the hashes ('sha256-…') of scripts the shell injects itself.
// The interface may connect to the origin of `api_base_url` (the effective service address,
// see service_addresses.h); an address that is not an allowed service address adds nothing.
std::string content_security_policy(const std::vector<std::string>& extra_script_hashes = {},
                                    std::string_view api_base_url = product::kApiBaseUrl);

// Lower-cased extension table for served files (html, js, mjs, css, wasm, png, svg, json, …).
std::string mime_type_for_path(const std::string& path);

}  // namespace quillet::core
