#pragma once
// Files sent as response bodies (Drive downloads, conversion results, releases): streamed from
// disk with their size announced, so the server answers Range requests itself.
#include <httplib.h>

#include <string>

namespace quillet::http {

// Streams the file at `path` as the body. False, with `res` untouched, when it cannot be read.
bool set_file_body(httplib::Response& res, const std::string& path, const std::string& content_type);

// A Content-Disposition that saves as `name`: an ASCII fallback and the exact UTF-8 name.
std::string attachment_disposition(const std::string& name);

}  // namespace quillet::http
