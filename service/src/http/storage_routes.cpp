// The Drive: recent files, signed download links, the download itself, and uploads with
// a desktop token.
#include "http/api_helpers.h"
#include "http/download_links.h"
#include "http/file_response.h"
#include "http/file_uploads.h"
#include "http/routes.h"

namespace quillet::http {
namespace {

constexpr int kRecentLimit = 50;

// The JSON shape shared by the recent list and the upload reply. The record's user id and content
// hash stay out of it.
json file_json(const store::FileRecord& f) {
  return {{"id", f.id}, {"name", f.name}, {"mimeType", f.mime_type}, {"size", f.size}, {"createdAt", f.created_at}};
}

// Asks for no desktop token: the link's own parameters stand in for it, and they are checked
// before the file record is looked up.
void download(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  std::string id = req.matches[1];
  if (!download_link_valid(ctx, id, req.get_param_value("u"), req.get_param_value("e"), req.get_param_value("s")))
    return send_error(res, 403, "This download link is invalid or has expired.");
  auto file = ctx.files.find(id);
  // The account named in the link must still own the file. A mismatch answers like a missing file,
  // so the reply does not tell the two apart.
  if (!file || std::to_string(file->user_id) != req.get_param_value("u"))
    return send_error(res, 404, "File not found.");
  // The download headers follow only once the body is set, so the 404 reply does not carry them.
  if (!set_file_body(res, ctx.blobs.path_for(file->sha256_hex), file->mime_type))
    return send_error(res, 404, "File not found.");
  res.set_header("Content-Disposition", attachment_disposition(file->name));
  res.set_header("Cache-Control", "private, no-store");
}

}  // namespace

// The handlers keep a reference to ctx, so it must outlive the server.
void register_storage_routes(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/api/storage/recent", [&](const httplib::Request& req, httplib::Response& res) {
    auto user = require_desktop_user(ctx, req, res);
    if (!user) return;
    json files = json::array();
    for (const auto& f : ctx.files.recent(user->id, kRecentLimit)) files.push_back(file_json(f));
    send_json(res, 200, json{{"files", files}});
  });
  server.Get(R"(/api/storage/files/([A-Za-z0-9_-]{1,64})/download-url)",
             [&](const httplib::Request& req, httplib::Response& res) {
               auto user = require_desktop_user(ctx, req, res);
               if (!user) return;
               auto file = ctx.files.find(req.matches[1]);
               // Another account's file answers exactly like a missing one.
               if (!file || file->user_id != user->id) return send_error(res, 404, "File not found.");
               // With the clock at 1000 and download_link_seconds at 300, expires is 1300. The
               // same number goes into the link and the reply, so the client knows when to ask for
               // a new one.
               int64_t expires = ctx.clock.now_seconds() + ctx.config.download_link_seconds;
               send_json(res, 200, json{{"url", make_download_url(ctx, file->id, user->id, expires)}, {"expiresAt", expires}});
             });
  server.Get(R"(/dl/([A-Za-z0-9_-]{1,64}))", [&](const auto& req, auto& res) { download(ctx, req, res); });
  // Taking a ContentReader means httplib leaves the body unread until the handler asks for it, so
  // the token and content type are checked before the file is received.
  server.Post("/api/storage/files",
              [&](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                auto user = require_desktop_user(ctx, req, res);
                if (!user) return;
                if (!req.is_multipart_form_data()) return send_error(res, 400, "Send the file as multipart form data.");
                // This route has nothing to do in either callback: the first ignores its two
                // strings, the second answers true each time.
                UploadOutcome outcome = receive_pdf_upload(
                    ctx, user->id, reader, [](const std::string&, const std::string&) {}, [] { return true; });
                if (!outcome.file) return send_error(res, outcome.status, outcome.error);
                send_json(res, 201, file_json(*outcome.file));
              });
}

}  // namespace quillet::http
