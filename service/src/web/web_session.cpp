/*
 * Ties a browser to an account and its forms to that browser, using two cookies. The session
 * cookie holds a token that is looked up in the session store on each call; the form cookie holds
 * a random value whose HMAC is placed in the forms. A page calls csrf_token while building a form,
 * and the POST handler passes the returned field to csrf_valid before acting.
 */
#include "web/web_session.h"

#include "auth/sessions.h"
#include "crypto/encoding.h"
#include "crypto/hashes.h"

namespace quillet::web {
namespace {

constexpr const char* kSessionCookie = "ql_session";
constexpr const char* kCsrfCookie = "ql_csrf";

std::string cookie_attributes(const ServiceContext& ctx, const std::string& same_site) {
  std::string attrs = "; Path=/; HttpOnly; SameSite=" + same_site;
  // rfind with position 0 is a prefix test. Secure is left off for a plain http base URL, where
  // browsers would generally refuse such a cookie.
  if (ctx.config.public_base_url.rfind("https://", 0) == 0) attrs += "; Secure";
  return attrs;
}

std::string origin_of(const std::string& url) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  // Searching from scheme + 3 skips the slashes of "://"; for an http URL that is index 7, so the
  // slash found is the one that starts the path.
  size_t slash = url.find('/', scheme + 3);
  return slash == std::string::npos ? url : url.substr(0, slash);
}

std::string csrf_for(const ServiceContext& ctx, const std::string& cookie) {
  // The "csrf\n" prefix marks what the HMAC is for.
  return encoding::base64url(crypto::hmac_sha256(ctx.keys.csrf, "csrf\n" + cookie));
}

}  // namespace

std::string cookie_value(const httplib::Request& req, const std::string& name) {
  // Several Cookie headers may arrive; each holds "a=b; c=d".
  size_t count = req.get_header_value_count("Cookie");
  for (size_t i = 0; i < count; ++i) {
    std::string header = req.get_header_value("Cookie", i);
    size_t pos = 0;
    while (pos < header.size()) {
      size_t end = header.find(';', pos);
      if (end == std::string::npos) end = header.size();
      std::string item = header.substr(pos, end - pos);
      size_t start = item.find_first_not_of(' ');
      if (start != std::string::npos) item = item.substr(start);
      // Splitting at the first "=" keeps later ones in the value. The first cookie with a matching
      // name wins.
      size_t eq = item.find('=');
      if (eq != std::string::npos && item.substr(0, eq) == name) return item.substr(eq + 1);
      pos = end + 1;
    }
  }
  return {};
}

std::optional<store::UserRecord> current_web_user(ServiceContext& ctx, const httplib::Request& req) {
  auto session = ctx.sessions.find(cookie_value(req, kSessionCookie), kWebSession);
  if (!session) return std::nullopt;
  auto user = ctx.users.find_by_id(session->user_id);
  // The user is read anew on each call, so disabling an account shuts out a session that is still
  // alive.
  if (!user || user->disabled) return std::nullopt;
  return user;
}

void start_web_session(ServiceContext& ctx, httplib::Response& res, int64_t user_id) {
  // Session and cookie get the same lifetime.
  std::string token = ctx.sessions.issue(user_id, kWebSession, ctx.config.web_session_seconds);
  res.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + token + cookie_attributes(ctx, "Lax") +
                                   "; Max-Age=" + std::to_string(ctx.config.web_session_seconds));
}

void end_web_session(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  ctx.sessions.revoke(cookie_value(req, kSessionCookie));
  // The path must match the one used when the cookie was set, or the browser would keep the old
  // one; Max-Age=0 removes it.
  res.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + cookie_attributes(ctx, "Lax") + "; Max-Age=0");
}

std::string csrf_token(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  std::string cookie = cookie_value(req, kCsrfCookie);
  // A malformed cookie is replaced like a missing one. A good one is kept, so forms open in other
  // tabs stay valid.
  if (cookie.size() != 43 || !encoding::is_base64url_text(cookie)) {
    cookie = crypto::random_token();
    res.set_header("Set-Cookie", std::string(kCsrfCookie) + "=" + cookie + cookie_attributes(ctx, "Strict"));
  }
  return csrf_for(ctx, cookie);
}

bool csrf_valid(ServiceContext& ctx, const httplib::Request& req, const std::string& form_token) {
  std::string origin = req.get_header_value("Origin");
  if (!origin.empty() && origin != origin_of(ctx.config.public_base_url)) return false;
  std::string cookie = cookie_value(req, kCsrfCookie);
  if (cookie.size() != 43 || form_token.empty()) return false;
  return crypto::constant_time_equal(csrf_for(ctx, cookie), form_token);
}

std::string safe_next_path(const std::string& next) {
  if (next.empty() || next[0] != '/' || next.size() > 2048) return "/files";
  // Browsers read "//host" and "/\host" as another site's address.
  if (next.size() > 1 && (next[1] == '/' || next[1] == '\\')) return "/files";
  // With a signed char, a UTF-8 byte such as 0xD0 would be -48 and fail the test as a control
  // character.
  for (unsigned char c : next)
    if (c < 0x20 || c == 0x7f || c == '\\') return "/files";
  return next;
}

}  // namespace quillet::web
