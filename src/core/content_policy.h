#pragma once
#include <string>
#include <vector>

namespace quillet::core {

// The content security policy sent with every HTML document the host serves.
// `extra_script_hashes` are the hashes ('sha256-…') of scripts the shell injects itself.
std::string content_security_policy(const std::vector<std::string>& extra_script_hashes = {});

// Lower-cased extension table for served files (html, js, mjs, css, wasm, png, svg, json, …).
std::string mime_type_for_path(const std::string& path);

}  // namespace quillet::core
