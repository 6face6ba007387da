#pragma once
#include <string>

namespace quillet::core {

// The file:// URI of a local path. A relative path is taken from this process's working
// folder; every byte outside the unreserved set and "/" is percent-encoded, so spaces,
// "#", "?" and non-ASCII names survive the trip to the desktop.
std::string file_uri_for_path(const std::string& path);

}  // namespace quillet::core
