// The download host of the desktop app: the release manifest, archives, packages and their
// signatures, straight from the releases folder.
#include "http/api_helpers.h"
#include "http/file_response.h"
#include "http/routes.h"
#include "releases/release_files.h"

namespace quillet::http {
namespace {

void serve_release_file(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  std::string name = req.matches[1];
  auto path = releases::release_file_path(ctx.config.resolved_releases_dir(), name);
  if (!path) return send_error(res, 404, "File not found.");
  auto kind = releases::release_file_kind(name);
  if (!set_file_body(res, *path, kind.content_type)) return send_error(res, 404, "File not found.");
  if (kind.is_manifest) {
    // The app must see a new release as soon as it is published.
    res.set_header("Cache-Control", "no-cache");
  } else {
    res.set_header("Cache-Control", "public, max-age=300");
    res.set_header("Content-Disposition", attachment_disposition(name));
  }
  res.set_header("X-Content-Type-Options", "nosniff");
}

}  // namespace

void register_release_routes(httplib::Server& server, ServiceContext& ctx) {
  // Any path below "/dl/pdf/" reaches the handler, which decides by the name alone, so that
  // odd names (encoded slashes, dots) end in the same 404 as a missing file.
  server.Get(R"(/dl/pdf/(.*))", [&](const auto& req, auto& res) { serve_release_file(ctx, req, res); });
}

}  // namespace quillet::http
