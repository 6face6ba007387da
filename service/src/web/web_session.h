#pragma once
// The website's own sign-in (a cookie holding a session token) and its form tokens.
// Cookies are HttpOnly and SameSite; form tokens are the signed double-submit kind: a
// random cookie value, and in the form its HMAC under the service key.
#include <httplib.h>

#include <optional>
#include <string>

#include "http/service_context.h"
#include "store/stores.h"

namespace quillet::web {

std::string cookie_value(const httplib::Request& req, const std::string& name);

std::optional<store::UserRecord> current_web_user(ServiceContext& ctx, const httplib::Request& req);
void start_web_session(ServiceContext& ctx, httplib::Response& res, int64_t user_id);
void end_web_session(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res);

// The token for this browser's forms, setting its cookie when the browser has none yet.
std::string csrf_token(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res);
// The form's "csrf" field matches this browser's cookie, and a sent Origin is our own.
bool csrf_valid(ServiceContext& ctx, const httplib::Request& req, const std::string& form_token);

// Where to go after signing in: only paths on this site.
std::string safe_next_path(const std::string& next);

}  // namespace quillet::web
