// Forgotten passwords: ask for a link by e-mail, then choose a new password through it.
#include "core/text.h"
#include "http/api_helpers.h"
#include "web/pages.h"
#include "web/web_session.h"

namespace quillet::web {
namespace {

// The address may come straight from the query string, so it is escaped before it goes into the
// value attribute.
std::string request_form(const std::string& csrf, const std::string& email) {
  return "<p>Enter the email of your account and we’ll send you a link to choose a new password.</p>"
         "<form method=\"post\" action=\"/reset-password\">" + hidden_field("csrf", csrf) +
         "<label for=\"email\">Email</label><input id=\"email\" name=\"email\" type=\"email\" required value=\"" +
         escape(email) + "\"><button class=\"primary\" type=\"submit\">Send link</button></form>";
}

// The link's token travels on as a hidden field, because the POST that changes the password has to
// present it again. The minlength check runs in the browser; the server's answer comes from
// complete_reset.
std::string new_password_form(const std::string& csrf, const std::string& token) {
  return "<form method=\"post\" action=\"/reset-password/new\">" + hidden_field("csrf", csrf) +
         hidden_field("token", token) +
         "<label for=\"password\">New password</label><input id=\"password\" name=\"password\" type=\"password\" "
         "minlength=\"8\" required autocomplete=\"new-password\">"
         "<button class=\"primary\" type=\"submit\">Change password</button></form>";
}

// Shared reply of both POST handlers when csrf_valid fails. It offers no form, since reloading the
// original page is what hands out a fresh token.
void expired_form(httplib::Response& res) {
  send_page(res, 403, render_page({"Reset your password", std::nullopt, ""},
                                  notice("error", "The form has expired. Go back, reload the page and try again.")));
}

}  // namespace

void register_reset_pages(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/reset-password", [&](const httplib::Request& req, httplib::Response& res) {
    // Must run before the page is sent, because it may add a Set-Cookie header to res. All three
    // outcomes below reuse this token.
    std::string csrf = csrf_token(ctx, req, res);
    std::string token = req.get_param_value("token");
    // Without a token this is the first step; an email in the query prefills the form.
    if (token.empty())
      return send_page(res, 200, render_page({"Reset your password", std::nullopt, ""},
                                             request_form(csrf, req.get_param_value("email"))));
    // A dead link still gives the visitor a way forward: the request form follows the error, with
    // the address left blank.
    if (!ctx.accounts.reset_link_valid(token))
      return send_page(res, 400, render_page({"Reset your password", std::nullopt, ""},
                                             notice("error", "This reset link is invalid or has expired. Ask for a new one.") +
                                                 request_form(csrf, "")));
    send_page(res, 200, render_page({"Choose a new password", std::nullopt, ""}, new_password_form(csrf, token)));
  });
  server.Post("/reset-password", [&](const httplib::Request& req, httplib::Response& res) {
    // Checked before the accounts are touched, so a forged post cannot trigger mail.
    if (!csrf_valid(ctx, req, req.get_param_value("csrf"))) return expired_form(res);
    std::string email = text::trim(req.get_param_value("email"));
    ctx.accounts.request_reset(email, http::client_address(req, ctx.config));
    // The reply is the same whether or not the address has an account, so the page does not reveal
    // who is registered. Keep it independent of the outcome of request_reset.
    send_page(res, 200, render_page({"Check your email", std::nullopt, ""},
                                    notice("ok", "If an account exists for " + email +
                                                     ", we’ve sent it a link to choose a new password.")));
  });
  server.Post("/reset-password/new", [&](const httplib::Request& req, httplib::Response& res) {
    if (!csrf_valid(ctx, req, req.get_param_value("csrf"))) return expired_form(res);
    std::string token = req.get_param_value("token");
    // An empty string means the password was changed; other text is the message for the visitor.
    std::string error = ctx.accounts.complete_reset(token, req.get_param_value("password"));
    if (!error.empty()) {
      // The link is tested again after the failure. If it still works, the form returns with the
      // same token for another try; if not, the error stands alone, as a second attempt could not
      // succeed.
      bool still_valid = ctx.accounts.reset_link_valid(token);
      return send_page(res, 400, render_page({"Choose a new password", std::nullopt, ""},
                                             notice("error", error) +
                                                 (still_valid ? new_password_form(csrf_token(ctx, req, res), token) : "")));
    }
    // No session is started here; the visitor signs in with the new password.
    send_page(res, 200, render_page({"Password changed", std::nullopt, ""},
                                    notice("ok", "Your password has been changed. You can sign in with it now.") +
                                        "<p><a href=\"/login\">Sign in</a></p>"));
  });
}

}  // namespace quillet::web
