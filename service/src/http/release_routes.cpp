// The download host of the desktop app: the release manifest, archives, packages and their
// signatures, straight from the releases folder.
#include <fstream>
#include <memory>

#include "http/api_helpers.h"
#include "http/routes.h"
#include "releases/release_files.h"

namespace quillet::http {
namespace {

void serve_release_file(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  std::string name = req.matches[1];
  auto path = releases::release_file_path(ctx.config.resolved_releases_dir(), name);
  if (!path) return send_error(res, 404, "File not found.");
  auto stream = std::make_shared<std::ifstream>(*path, std::ios::binary | std::ios::ate);
  if (!*stream) return send_error(res, 404, "File not found.");
  auto size = static_cast<size_t>(stream->tellg());
  auto kind = releases::release_file_kind(name);
  if (kind.is_manifest) {
    // The app must see a new release as soon as it is published.
    res.set_header("Cache-Control", "no-cache");
  } else {
    res.set_header("Cache-Control", "public, max-age=300");
    res.set_header("Content-Disposition", "attachment; filename=\"" + name + "\"");
  }
  res.set_header("X-Content-Type-Options", "nosniff");
  // A sized provider lets the server answer Range requests itself.
  res.set_content_provider(size, kind.content_type, [stream](size_t offset, size_t length, httplib::DataSink& sink) {
    char buffer[64 * 1024];
    stream->clear();
    stream->seekg(static_cast<std::streamoff>(offset));
    size_t n = std::min(length, sizeof buffer);
    stream->read(buffer, static_cast<std::streamsize>(n));
    if (stream->gcount() <= 0) return false;
    sink.write(buffer, static_cast<size_t>(stream->gcount()));
    return true;
  });
}

}  // namespace

void register_release_routes(httplib::Server& server, ServiceContext& ctx) {
  // Any path below "/dl/pdf/" reaches the handler, which decides by the name alone, so that
  // odd names (encoded slashes, dots) end in the same 404 as a missing file.
  server.Get(R"(/dl/pdf/(.*))", [&](const auto& req, auto& res) { serve_release_file(ctx, req, res); });
}

}  // namespace quillet::http
