// The desktop app's sign-in calls: password, second factor, browser code exchange,
// refresh, current user and sign-out.
#include "auth/pkce.h"
#include "http/api_helpers.h"
#include "http/routes.h"

namespace quillet::http {
namespace {

// One text for the whole WrongCredentials case, so the answer does not say whether the email or
// the password was wrong.
constexpr const char* kWrongCredentials = "Incorrect email or password.";
constexpr const char* kTooMany = "Too many attempts. Please wait a few minutes and try again.";

// The common last step of login, mfa and exchange: it issues a new desktop session and answers
// with its token and the user. Callers must have finished every check before calling it.
void send_signed_in(ServiceContext& ctx, httplib::Response& res, const store::UserRecord& user) {
  std::string token = ctx.sessions.issue(user.id, kDesktopSession, ctx.config.desktop_session_seconds);
  send_json(res, 200, json{{"token", token}, {"user", Accounts::user_json(user)}});
}

void login(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  auto body = read_json_object(req, res);
  if (!body) return;
  auto email = string_member(*body, "email", 1024);
  auto password = string_member(*body, "password", 4096);
  // string_member also returns nothing for a value over its limit, so a 5000-byte password ends
  // here with the same 400 and never reaches password_login.
  if (!email || !password || email->empty() || password->empty())
    return send_error(res, 400, "Enter your email and password.");
  LoginResult result = ctx.accounts.password_login(*email, *password, client_address(req, ctx.config));
  switch (result.status) {
    case LoginStatus::SignedIn: return send_signed_in(ctx, res, *result.user);
    // Also a 200, but with no session: the app sends this mfaToken back with the code to the mfa
    // call, which issues the session token.
    case LoginStatus::MfaRequired: return send_json(res, 200, json{{"mfaRequired", true}, {"mfaToken", result.mfa_token}});
    case LoginStatus::RateLimited: return send_error(res, 429, kTooMany);
    case LoginStatus::Disabled: return send_error(res, 403, "This account is disabled.");
    case LoginStatus::WrongCredentials: return send_error(res, 401, kWrongCredentials);
  }
}

// Second half of a login that answered mfaRequired. The account comes from the challenge token, so
// the app does not send the email or password again.
void mfa(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  auto body = read_json_object(req, res);
  if (!body) return;
  auto token = string_member(*body, "mfaToken", 256);
  auto code = string_member(*body, "code", 64);
  if (!token || !code) return send_error(res, 400, "Enter the 6-digit code.");
  MfaResult result = ctx.accounts.complete_mfa(*token, *code, client_address(req, ctx.config));
  switch (result.status) {
    case CodeStatus::Ok: return send_signed_in(ctx, res, *result.user);
    case CodeStatus::WrongCode: return send_error(res, 401, "Invalid code.");
    case CodeStatus::RateLimited: return send_error(res, 429, kTooMany);
    // Unlike a wrong code, this cannot be cured by typing another one; the app has to start again
    // from the password.
    case CodeStatus::UnknownChallenge: return send_error(res, 401, "This sign-in has expired. Please sign in again.");
  }
}

// Trades the one-time code from a browser sign-in for a desktop session. The verifier must fit the
// challenge stored with the code, which ties the exchange to the app that began the sign-in.
void exchange(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  auto body = read_json_object(req, res);
  if (!body) return;
  auto code = string_member(*body, "code", 256);
  auto verifier = string_member(*body, "codeVerifier", 256);
  if (!code || !verifier) return send_error(res, 400, "Could not complete sign-in.");
  std::string address = client_address(req, ctx.config);
  // The key prefix keeps these attempts under a key of their own, though the numbers are the login
  // limits. The check comes before take, so a refused call does not spend the code.
  if (!ctx.limiter.allow("exchange-addr:" + address, ctx.config.login_attempts_per_address,
                         ctx.config.login_window_seconds))
    return send_error(res, 429, kTooMany);
  // Taken before the verifier is checked: a code is spent by its first use, right or wrong.
  auto taken = ctx.codes.take(*code, kPkceCode);
  if (!taken) return send_error(res, 400, "This sign-in code is invalid or has expired. Please sign in again.");
  if (!pkce::verifier_matches(*verifier, taken->challenge))
    return send_error(res, 400, "Sign-in verification failed. Please sign in again.");
  auto user = ctx.users.find_by_id(taken->user_id);
  // The account is looked up afresh, since it may have been removed or disabled after the code was
  // issued.
  if (!user || user->disabled) return send_error(res, 403, "This account is disabled.");
  send_signed_in(ctx, res, *user);
}

void refresh(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  auto token = ctx.sessions.refresh(bearer_token(req), kDesktopSession, ctx.config.desktop_session_seconds);
  if (!token) return send_error(res, 401, "Please sign in.");
  // The user is found through the token just returned, not the one in the request, so the reply's
  // token and user belong together.
  auto session = ctx.sessions.find(*token, kDesktopSession);
  auto user = session ? ctx.users.find_by_id(session->user_id) : std::nullopt;
  if (!user) return send_error(res, 401, "Please sign in.");
  send_json(res, 200, json{{"token", *token}, {"user", Accounts::user_json(*user)}});
}

}  // namespace

void register_auth_routes(httplib::Server& server, ServiceContext& ctx) {
  server.Post("/api/auth/desktop/login", [&](const auto& req, auto& res) { login(ctx, req, res); });
  server.Post("/api/auth/desktop/mfa", [&](const auto& req, auto& res) { mfa(ctx, req, res); });
  server.Post("/api/auth/desktop/exchange", [&](const auto& req, auto& res) { exchange(ctx, req, res); });
  server.Post("/api/auth/desktop/refresh", [&](const auto& req, auto& res) { refresh(ctx, req, res); });
  server.Get("/api/auth/me", [&](const httplib::Request& req, httplib::Response& res) {
    // On failure require_desktop_user has already sent the 401, so there is no else branch.
    if (auto user = require_desktop_user(ctx, req, res)) send_json(res, 200, Accounts::user_json(*user));
  });
  server.Post("/api/auth/desktop/logout", [&](const httplib::Request& req, httplib::Response& res) {
    // A token that matches no session gets 401, so a second sign-out with the same token is not
    // reported as a success. Success is a 204 with no body.
    if (!ctx.sessions.revoke(bearer_token(req))) return send_error(res, 401, "Please sign in.");
    res.status = 204;
  });
}

}  // namespace quillet::http
