// Website sign-in (with its second-factor step), sign-out and sign-up.
#include "core/text.h"
#include "http/api_helpers.h"
#include "web/pages.h"
#include "web/web_session.h"

namespace quillet::web {
namespace {

// The destination is carried as a hidden field so that it survives the POST and failed attempts.
// The email is filled in again after an error, the password is not.
std::string login_form(const std::string& csrf, const std::string& email, const std::string& next) {
  return "<form method=\"post\" action=\"/login\">" + hidden_field("csrf", csrf) + hidden_field("next", next) +
         "<label for=\"email\">Email</label><input id=\"email\" name=\"email\" type=\"email\" autocomplete=\"username\" "
         "required value=\"" + escape(email) + "\">"
         "<label for=\"password\">Password</label><input id=\"password\" name=\"password\" type=\"password\" "
         "autocomplete=\"current-password\" required>"
         "<button class=\"primary\" type=\"submit\">Sign in</button></form>"
         "<p class=\"muted\"><a href=\"/reset-password\">Forgot password?</a> · New here? <a href=\"/signup\">Create an "
         "account</a></p>";
}

// The hidden mfaToken links this step to the password check that came before it. No session cookie
// has been set at this point, so losing the token means starting the sign-in again.
std::string code_form(const std::string& csrf, const std::string& mfa_token, const std::string& next) {
  return "<p>Enter the 6-digit code from your authenticator app.</p><form method=\"post\" action=\"/login/code\">" +
         hidden_field("csrf", csrf) + hidden_field("mfaToken", mfa_token) + hidden_field("next", next) +
         "<label for=\"code\">Code</label><input id=\"code\" name=\"code\" type=\"text\" inputmode=\"numeric\" "
         "autocomplete=\"one-time-code\" maxlength=\"6\" required>"
         "<button class=\"primary\" type=\"submit\">Verify</button></form>";
}

// Draws the sign-in page for the first visit and for failures alike, with the status chosen by the
// caller. It reads next from the request itself, which works for both because httplib puts query
// parameters and url-encoded form fields in the same params.
void show_login(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res, int status,
                const std::string& error, const std::string& email) {
  // Cleaned here as well as in the POST handlers, so the form never carries an off-site
  // destination.
  std::string next = safe_next_path(req.get_param_value("next"));
  std::string body = (error.empty() ? "" : notice("error", error)) + login_form(csrf_token(ctx, req, res), email, next);
  send_page(res, status, render_page({"Sign in", std::nullopt, ""}, body));
}

void show_forbidden_form(httplib::Response& res) {
  send_page(res, 403,
            render_page({"Please try again", std::nullopt, ""},
                        notice("error", "The form has expired. Go back, reload the page and try again.")));
}

// First step of signing in: checks the form token, then the password, and maps each LoginStatus to
// a response. Only SignedIn creates a session; MfaRequired leads to the code form, whose answer
// goes to code_post.
void login_post(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  if (!csrf_valid(ctx, req, req.get_param_value("csrf"))) return show_forbidden_form(res);
  std::string email = req.get_param_value("email");
  LoginResult result =
      ctx.accounts.password_login(email, req.get_param_value("password"), http::client_address(req, ctx.config));
  std::string next = safe_next_path(req.get_param_value("next"));
  // There is no default, so a new LoginStatus needs its own case here; without one the handler
  // would return with the response unwritten.
  switch (result.status) {
    case LoginStatus::SignedIn:
      // The cookie has to be set on the same response that redirects, so that the next page
      // already finds the session. This relies on user being present when the status is SignedIn.
      start_web_session(ctx, res, result.user->id);
      return redirect(res, next);
    case LoginStatus::MfaRequired:
      // The password was accepted but the visitor is not signed in yet, hence a 200 page and no
      // session cookie.
      return send_page(res, 200,
                       render_page({"Two-step verification", std::nullopt, ""},
                                   code_form(csrf_token(ctx, req, res), result.mfa_token, next)));
    case LoginStatus::RateLimited:
      return show_login(ctx, req, res, 429, "Too many attempts. Please wait a few minutes and try again.", email);
    case LoginStatus::Disabled: return show_login(ctx, req, res, 403, "This account is disabled.", email);
    // The message does not say which of the two fields was wrong.
    case LoginStatus::WrongCredentials: return show_login(ctx, req, res, 401, "Incorrect email or password.", email);
  }
}

// Second step of signing in: exchanges the token from the password step and the typed code for a
// session. The form token is checked again because this is a separate POST.
void code_post(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  if (!csrf_valid(ctx, req, req.get_param_value("csrf"))) return show_forbidden_form(res);
  std::string mfa_token = req.get_param_value("mfaToken");
  std::string next = safe_next_path(req.get_param_value("next"));
  // Spaces around a pasted code are dropped, so " 123456" is checked as "123456".
  MfaResult result =
      ctx.accounts.complete_mfa(mfa_token, text::trim(req.get_param_value("code")), http::client_address(req, ctx.config));
  if (result.status == CodeStatus::Ok) {
    start_web_session(ctx, res, result.user->id);
    return redirect(res, next);
  }
  // A mistyped code keeps the visitor on this step: the same mfa_token goes back into the form
  // with the error.
  if (result.status == CodeStatus::WrongCode)
    return send_page(res, 401,
                     render_page({"Two-step verification", std::nullopt, ""},
                                 notice("error", "Invalid code.") + code_form(csrf_token(ctx, req, res), mfa_token, next)));
  // What is left cannot continue with this token, so the visitor returns to the password form: 429
  // for too many attempts, 401 for the rest. The email is blank because the code form does not
  // carry it, while next survives through the posted field.
  show_login(ctx, req, res, result.status == CodeStatus::RateLimited ? 429 : 401,
             result.status == CodeStatus::RateLimited ? "Too many attempts. Please wait a few minutes and try again."
                                                      : "This sign-in has expired. Please sign in again.",
             "");
}

// Name and email are escaped because a failed attempt puts the visitor's own input back into the
// page.
std::string signup_form(const std::string& csrf, const std::string& email, const std::string& name) {
  return "<form method=\"post\" action=\"/signup\">" + hidden_field("csrf", csrf) +
         "<label for=\"name\">Name <span class=\"muted\">(optional)</span></label><input id=\"name\" name=\"name\" "
         "type=\"text\" maxlength=\"100\" autocomplete=\"name\" value=\"" + escape(name) + "\">"
         "<label for=\"email\">Email</label><input id=\"email\" name=\"email\" type=\"email\" required "
         "autocomplete=\"username\" value=\"" + escape(email) + "\">"
         "<label for=\"password\">Password</label><input id=\"password\" name=\"password\" type=\"password\" "
         "minlength=\"8\" required autocomplete=\"new-password\">"
         "<button class=\"primary\" type=\"submit\">Create account</button></form>"
         "<p class=\"muted\">Already have an account? <a href=\"/login\">Sign in</a></p>";
}

// Returns true once it has written the 403 page itself, so a caller must then return without
// touching the response.
bool signup_closed(ServiceContext& ctx, httplib::Response& res) {
  if (ctx.config.signup_enabled) return false;
  send_page(res, 403,
            render_page({"Create an account", std::nullopt, ""},
                        notice("info", "Sign-up is turned off on this service. Ask its administrator for an account.")));
  return true;
}

}  // namespace

void register_sign_in_pages(httplib::Server& server, ServiceContext& ctx) {
  server.Get("/login", [&](const httplib::Request& req, httplib::Response& res) {
    // A visitor with a live session skips the form and goes where the sign-in would have led.
    if (current_web_user(ctx, req)) return redirect(res, safe_next_path(req.get_param_value("next")));
    show_login(ctx, req, res, 200, "", req.get_param_value("email"));
  });
  server.Post("/login", [&](const auto& req, auto& res) { login_post(ctx, req, res); });
  server.Post("/login/code", [&](const auto& req, auto& res) { code_post(ctx, req, res); });
  // Signing out is a POST with a form token, so a link or image on another site cannot end
  // someone's session.
  server.Post("/logout", [&](const httplib::Request& req, httplib::Response& res) {
    if (!csrf_valid(ctx, req, req.get_param_value("csrf"))) return show_forbidden_form(res);
    end_web_session(ctx, req, res);
    std::string next = req.get_param_value("next");
    // The empty case is tested first because safe_next_path would turn it into "/files". Encoding
    // keeps a path such as "/files?a=1&b=2" whole as one parameter instead of letting its "&"
    // start another.
    redirect(res, next.empty() ? "/login" : "/login?next=" + text::url_encode(safe_next_path(next)));
  });
  server.Get("/signup", [&](const httplib::Request& req, httplib::Response& res) {
    if (signup_closed(ctx, res)) return;
    send_page(res, 200, render_page({"Create an account", std::nullopt, ""},
                                    signup_form(csrf_token(ctx, req, res), req.get_param_value("email"), "")));
  });
  server.Post("/signup", [&](const httplib::Request& req, httplib::Response& res) {
    // Asked again on the POST, since a request can arrive without the form ever having been shown.
    if (signup_closed(ctx, res)) return;
    if (!csrf_valid(ctx, req, req.get_param_value("csrf"))) return show_forbidden_form(res);
    std::string email = req.get_param_value("email"), name = req.get_param_value("name");
    SignupResult result =
        ctx.accounts.sign_up(email, name, req.get_param_value("password"), http::client_address(req, ctx.config));
    // A missing user marks failure, with the reason in error. The form comes back with email and
    // name kept and the password empty.
    if (!result.user)
      return send_page(res, 400, render_page({"Create an account", std::nullopt, ""},
                                             notice("error", result.error) +
                                                 signup_form(csrf_token(ctx, req, res), email, name)));
    // The new account is signed in at once, without a detour through the login form.
    start_web_session(ctx, res, result.user->id);
    redirect(res, "/account?welcome=1");
  });
}

}  // namespace quillet::web
