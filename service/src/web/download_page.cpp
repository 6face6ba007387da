// "/download": the newest release of the desktop app and its files, for people who install
// by hand or whose copy a package manager keeps.
#include "releases/release_files.h"
#include "web/pages.h"

namespace quillet::web {
namespace {

std::string file_list(const releases::LatestRelease& release) {
  std::string items;
  for (const auto& name : release.files) {
    // Names are restricted to a plain pattern, escaped all the same.
    items += "<li><a href=\"/dl/pdf/" + escape(name) + "\">" + escape(name) + "</a></li>";
  }
  return items.empty() ? "<p>The files of this version are not published yet.</p>" : "<ul>" + items + "</ul>";
}

}  // namespace

void register_download_page(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/download", [&](const httplib::Request&, httplib::Response& res) {
    auto release = releases::read_latest_release(ctx.config.resolved_releases_dir());
    std::string body;
    if (!release) {
      body = "<p>No release of Quillet PDF is published here yet.</p>";
    } else {
      body = "<p>Quillet PDF " + escape(release->version);
      if (!release->pub_date.empty()) body += " · " + escape(release->pub_date.substr(0, 10));
      body += "</p>";
      if (!release->notes.empty()) body += "<p>" + escape(release->notes) + "</p>";
      body += file_list(*release);
      body += "<p>Each file has a minisign signature (<code>.minisig</code>) beside it. The portable archive "
              "updates itself; the Debian package is updated by installing the newer package.</p>";
    }
    send_page(res, 200, render_page({"Download Quillet PDF", std::nullopt, ""}, body));
  });
}

}  // namespace quillet::web
