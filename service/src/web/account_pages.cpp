// The account page: who is signed in, and turning the second factor on and off.
#include "auth/totp.h"
#include "core/text.h"
#include "crypto/encoding.h"
#include "web/pages.h"
#include "web/qr_svg.h"
#include "web/web_session.h"

namespace quillet::web {
namespace {

// Splits the key into blocks of four for reading and typing: "ABCDEFGHIJ" becomes "ABCD EFGH IJ".
// The test on i keeps a space from being put in front, and none is added at the end.
std::string grouped(const std::string& secret) {
  std::string out;
  for (size_t i = 0; i < secret.size(); ++i) {
    if (i && i % 4 == 0) out += ' ';
    out += secret[i];
  }
  return out;
}

// Draws the account page for the plain visit and for the results of the confirm and disable forms,
// which pass their own status and note. note_html goes into the page as it is, so it must be empty
// or come from notice().
void show_account(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res,
                  const store::UserRecord& user, int status, const std::string& note_html) {
  std::string csrf = csrf_token(ctx, req, res);
  std::string body = note_html;
  // The query value only switches a fixed sentence on; its text never reaches the page.
  if (req.get_param_value("welcome") == "1") body += notice("ok", "Your account is ready.");
  body += "<p>Signed in as <strong>" + escape(user.email) + "</strong>" +
          (user.name.empty() ? "" : " (" + escape(user.name) + ")") + ".</p><h2>Two-step verification</h2>";
  // The record passed in decides which form appears, so after a change the caller must load the
  // user again before calling this.
  if (user.totp_sealed) {
    body += "<p>On. Signing in asks for a code from your authenticator app.</p>"
            "<form method=\"post\" action=\"/account/mfa/disable\">" + hidden_field("csrf", csrf) +
            "<label for=\"code\">Code from your app, to turn it off</label><input id=\"code\" name=\"code\" type=\"text\" "
            "inputmode=\"numeric\" autocomplete=\"one-time-code\" maxlength=\"6\" required>"
            "<button class=\"primary\" type=\"submit\">Turn off</button></form>";
  } else {
    body += "<p>Off. Add a code from an authenticator app to every sign-in.</p>"
            "<form method=\"post\" action=\"/account/mfa/start\">" + hidden_field("csrf", csrf) +
            "<button class=\"primary\" type=\"submit\">Turn on two-step verification</button></form>";
  }
  send_page(res, status, render_page({"Your account", user.email, csrf}, body));
}

// Shows the same secret twice, as a QR code and as a base32 key for typing. It serves both the
// first display and the retry after a wrong code, when the status is 400 and error is set.
void show_enrolment(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res,
                    const store::UserRecord& user, const std::string& secret, int status, const std::string& error) {
  std::string csrf = csrf_token(ctx, req, res);
  std::string uri = totp::otpauth_uri(secret, user.email, "Quillet");
  std::string body = (error.empty() ? "" : notice("error", error)) +
                     "<p>Scan this code with your authenticator app, or type the key below into it.</p>" +
                     qr_svg(uri, 200) + "<p class=\"secret\">" + escape(grouped(encoding::base32(secret))) +
                     "</p><form method=\"post\" action=\"/account/mfa/confirm\">" + hidden_field("csrf", csrf) +
                     "<label for=\"code\">Enter the 6-digit code the app shows</label><input id=\"code\" name=\"code\" "
                     "type=\"text\" inputmode=\"numeric\" autocomplete=\"one-time-code\" maxlength=\"6\" required>"
                     "<button class=\"primary\" type=\"submit\">Turn on</button></form>";
  send_page(res, status, render_page({"Two-step verification", user.email, csrf}, body));
}

// Runs `handler` for a signed-in user with a valid form token; otherwise sends them away.
template <class Handler>
auto signed_in_form(ServiceContext& ctx, Handler handler) {
  // The handler is copied into the returned function, which lives on after this call. ctx is held
  // by reference and must outlive the server's routes.
  return [&ctx, handler](const httplib::Request& req, httplib::Response& res) {
    auto user = current_web_user(ctx, req);
    if (!user) return redirect(res, "/login?next=%2Faccount");
    // The token is checked after the user is known, because the refusal page shows their e-mail.
    // On failure the handler does not run, so nothing it would change is touched.
    if (!csrf_valid(ctx, req, req.get_param_value("csrf")))
      return send_page(res, 403, render_page({"Please try again", user->email, csrf_token(ctx, req, res)},
                                             notice("error", "The form has expired. Go back, reload the page and try again.")));
    handler(req, res, *user);
  };
}

}  // namespace

// Registers the account page and the three posts that change the second factor. Turning it on
// takes two of them: start creates a pending secret and shows it, and confirm makes it active once
// a code from the app matches. Turning it off also needs a current code.
void register_account_pages(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/account", [&](const httplib::Request& req, httplib::Response& res) {
    auto user = current_web_user(ctx, req);
    if (!user) return redirect(res, "/login?next=%2Faccount");
    show_account(ctx, req, res, *user, 200, "");
  });
  server.Post("/account/mfa/start",
              signed_in_form(ctx, [&](const httplib::Request& req, httplib::Response& res, const store::UserRecord& user) {
                // With the factor already on, for instance after a post from an old tab, no new
                // secret is started.
                if (user.totp_sealed) return redirect(res, "/account");
                show_enrolment(ctx, req, res, user, ctx.accounts.start_totp(user.id), 200, "");
              }));
  server.Post("/account/mfa/confirm",
              signed_in_form(ctx, [&](const httplib::Request& req, httplib::Response& res, const store::UserRecord& user) {
                // Read before the confirmation so that a wrong code can show the same secret
                // again, and the person need not scan a new one. With no enrolment pending there
                // is nothing to confirm, so the browser goes back to the account page.
                auto secret = ctx.accounts.pending_totp(user);
                if (!secret) return redirect(res, "/account");
                if (!ctx.accounts.confirm_totp(user, text::trim(req.get_param_value("code"))))
                  return show_enrolment(ctx, req, res, user, *secret, 400, "That code did not match. Try the newest one.");
                // user was loaded before the confirmation and still describes the factor as off,
                // so the page is drawn from a fresh record.
                auto updated = ctx.users.find_by_id(user.id);
                show_account(ctx, req, res, *updated, 200, notice("ok", "Two-step verification is on."));
              }));
  server.Post("/account/mfa/disable",
              signed_in_form(ctx, [&](const httplib::Request& req, httplib::Response& res, const store::UserRecord& user) {
                // Trimming accepts a code pasted with spaces around it. The maxlength in the form
                // is only a browser hint, so the check itself has to be made here.
                if (!ctx.accounts.disable_totp(user, text::trim(req.get_param_value("code"))))
                  return show_account(ctx, req, res, user, 400, notice("error", "That code did not match."));
                // Loaded again for the same reason as after confirming: the old record would still
                // show the form for turning it off.
                auto updated = ctx.users.find_by_id(user.id);
                show_account(ctx, req, res, *updated, 200, notice("ok", "Two-step verification is off."));
              }));
}

}  // namespace quillet::web
