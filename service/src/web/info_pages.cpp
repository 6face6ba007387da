// The front page, terms, privacy and the style sheet.
#include "web/pages.h"
#include "web/web_session.h"

namespace quillet::web {

void register_info_pages(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/", [&](const httplib::Request& req, httplib::Response& res) {
    auto user = current_web_user(ctx, req);
    // A token is needed only for the sign-out form, so visitors get none.
    std::string csrf = user ? csrf_token(ctx, req, res) : "";
    std::string body = "<p>Your Quillet account: keep PDFs in your Drive and use the cloud tools of Quillet PDF.</p>";
    body += user ? "<p><a href=\"/files\">Your files</a> · <a href=\"/account\">Your account</a></p>"
                 : "<p><a href=\"/login\">Sign in</a> · <a href=\"/signup\">Create an account</a></p>";
    // std::optional(...) gives both arms of the choice the same type, and an empty one selects the
    // header with the sign-in links.
    send_page(res, 200, render_page({"Quillet", user ? std::optional(user->email) : std::nullopt, csrf}, body));
  });
  // This page and the privacy page do not look up the user, so their header offers signing in even
  // to someone who already has.
  server.Get("/terms", [](const httplib::Request&, httplib::Response& res) {
    send_page(res, 200, render_page({"Terms of use", std::nullopt, ""},
                                    "<p>This Quillet service is run by its operator. You keep the rights to the files you "
                                    "store. Do not upload files you have no right to share with this service.</p>"));
  });
  server.Get("/privacy", [](const httplib::Request&, httplib::Response& res) {
    send_page(res, 200, render_page({"Privacy", std::nullopt, ""},
                                    "<p>The service keeps your email, name, a hash of your password and the files you "
                                    "upload. The desktop app’s daily usage ping is counted without storing its "
                                    "installation id.</p>"));
  });
  // Does not go through send_page, whose no-store header would make browsers fetch the styles for
  // each page. They may keep them for 3600 seconds, so a change can take an hour to show. The
  // content type must stay text/css, because with nosniff browsers refuse a style sheet sent as
  // another type.
  server.Get("/static/site.css", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "public, max-age=3600");
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_content(site_style_sheet(), "text/css; charset=utf-8");
  });
}

}  // namespace quillet::web
