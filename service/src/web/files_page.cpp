// The website's file page: upload PDFs to the Drive, see them, download and delete them.
#include "core/text.h"
#include "http/download_links.h"
#include "http/file_uploads.h"
#include "web/pages.h"
#include "web/web_session.h"

namespace quillet::web {
namespace {

// Steps are powers of 1024: 1023 gives "1023 B", 1536 gives "1.5 KB" and 1048576 gives "1.0 MB".
// Rounding can show "1024.0 KB" just below the last step. MB is the largest unit, and even the
// largest int64_t fits the buffer.
std::string size_text(int64_t bytes) {
  char out[32];
  if (bytes < 1024) std::snprintf(out, sizeof out, "%lld B", static_cast<long long>(bytes));
  else if (bytes < 1024 * 1024) std::snprintf(out, sizeof out, "%.1f KB", bytes / 1024.0);
  else std::snprintf(out, sizeof out, "%.1f MB", bytes / (1024.0 * 1024.0));
  return out;
}

// Both the plain visit and the results of uploads and deletions end here, so the list is read
// again after each change. note_html is inserted as it is and must be empty or come from notice().
void show_files(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res,
                const store::UserRecord& user, int status, const std::string& note_html) {
  std::string csrf = csrf_token(ctx, req, res);
  // The csrf field has to stay ahead of the file input, because browsers send the parts in form
  // order and the upload handler needs the token first. The limit shown is rounded down to whole
  // megabytes.
  std::string body = note_html +
                     "<form method=\"post\" action=\"/files\" enctype=\"multipart/form-data\">" + hidden_field("csrf", csrf) +
                     "<label for=\"file\">Upload a PDF (up to " + std::to_string(ctx.config.max_upload_bytes / (1024 * 1024)) +
                     " MB)</label><input id=\"file\" name=\"file\" type=\"file\" accept=\"application/pdf,.pdf\" required>"
                     "<button class=\"primary\" type=\"submit\">Upload</button></form>";
  // The page lists at most 200 files and has no further pages, so a larger Drive is shown in part.
  auto files = ctx.files.recent(user.id, 200);
  if (files.empty()) {
    body += "<p class=\"muted\">No PDFs in your Drive yet.</p>";
  } else {
    // All links on the page share one expiry, set when it is drawn. With the clock at 1000 and a
    // 300 second setting each link carries 1300, so a page left open longer needs a reload.
    int64_t expires = ctx.clock.now_seconds() + ctx.config.download_link_seconds;
    body += "<table><tbody>";
    for (const auto& f : files) {
      body += "<tr><td><a href=\"" + escape(http::make_download_url(ctx, f.id, user.id, expires)) + "\">" +
              escape(f.name) + "</a></td><td class=\"size\">" + size_text(f.size) + "</td><td>"
              "<form method=\"post\" action=\"/files/delete\" class=\"inline\">" + hidden_field("csrf", csrf) +
              hidden_field("id", f.id) + "<button class=\"link\" type=\"submit\">Delete</button></form></td></tr>";
    }
    body += "</tbody></table>";
  }
  send_page(res, status, render_page({"Your files", user.email, csrf}, body));
}

}  // namespace

void register_files_page(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/files", [&](const httplib::Request& req, httplib::Response& res) {
    auto user = current_web_user(ctx, req);
    if (!user) return redirect(res, "/login?next=%2Ffiles");
    show_files(ctx, req, res, *user, 200, "");
  });
  // Taking a ContentReader means httplib has not read the body yet, so a visitor who is not signed
  // in is sent away before the upload is processed.
  server.Post("/files", [&](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    auto user = current_web_user(ctx, req);
    if (!user) return redirect(res, "/login?next=%2Ffiles");
    // Checked before the reader is used, since the upload is received as multipart fields.
    if (!req.is_multipart_form_data())
      return show_files(ctx, req, res, *user, 400, notice("error", "Choose a PDF file to upload."));
    // Shared by the two callbacks below: the first stores the token as the field arrives, and the
    // second checks it. It must therefore outlive the call to receive_pdf_upload.
    std::string form_token;
    http::UploadOutcome outcome = http::receive_pdf_upload(
        ctx, user->id, reader,
        [&](const std::string& name, const std::string& value) {
          if (name == "csrf") form_token = value;
        },
        // The form token comes before the file in the form, so a forged upload is refused
        // before any of its bytes are stored.
        [&] { return csrf_valid(ctx, req, form_token); });
    // The outcome brings its own status and message, so a refused token, like other failures, is
    // reported through this one branch.
    if (!outcome.file) return show_files(ctx, req, res, *user, outcome.status, notice("error", outcome.error));
    show_files(ctx, req, res, *user, 201, notice("ok", "Uploaded " + outcome.file->name + "."));
  });
  server.Post("/files/delete", [&](const httplib::Request& req, httplib::Response& res) {
    auto user = current_web_user(ctx, req);
    if (!user) return redirect(res, "/login?next=%2Ffiles");
    if (!csrf_valid(ctx, req, req.get_param_value("csrf")))
      return show_files(ctx, req, res, *user, 403, notice("error", "The form has expired. Reload the page and try again."));
    // The user id comes from the session and only the file id from the form. A false result is
    // shown as 404 without saying why.
    bool removed = http::delete_stored_file(ctx, user->id, req.get_param_value("id"));
    show_files(ctx, req, res, *user, removed ? 200 : 404,
               removed ? notice("ok", "The file was deleted.") : notice("error", "File not found."));
  });
}

}  // namespace quillet::web
