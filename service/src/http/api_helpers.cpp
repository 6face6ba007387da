/*
 * Gives the JSON endpoints one way to answer, read input and identify the caller. Error answers
 * pass through send_error and so through send_json. The helpers that take a response and return an
 * optional have already answered when they return nothing, so their caller must simply return.
 */
#include "http/api_helpers.h"

#include "auth/sessions.h"
#include "core/text.h"

namespace quillet::http {

void send_json(httplib::Response& res, int status, const json& body) {
  res.status = status;
  // Replacement of invalid UTF-8 keeps a stored odd byte from turning into a 500.
  res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
}

void send_error(httplib::Response& res, int status, const std::string& message) {
  send_json(res, status, json{{"message", message}});
}

std::optional<json> read_json_object(const httplib::Request& req, httplib::Response& res) {
  // With exceptions off, a syntax error yields a discarded value, which the next test turns into
  // the 400.
  json body = json::parse(req.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    send_error(res, 400, "The request body is not valid JSON.");
    return std::nullopt;
  }
  return body;
}

// An overlong value looks the same to the caller as a missing one. The size is checked on a
// reference, before the copy.
std::optional<std::string> string_member(const json& object, const char* key, size_t max_bytes) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > max_bytes) return std::nullopt;
  return s;
}

std::string bearer_token(const httplib::Request& req) {
  std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  // The scheme is matched with its exact case, and a header with nothing after "Bearer " gives an
  // empty token.
  if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return {};
  return text::trim(std::string_view(header).substr(prefix.size()));
}

std::string client_address(const httplib::Request& req, const Config& config) {
  if (config.trust_forwarded_for) {
    std::string forwarded = req.get_header_value("X-Forwarded-For");
    if (!forwarded.empty()) {
      // The proxy appends the address it saw; that last entry is the one it vouches for.
      size_t comma = forwarded.rfind(',');
      return text::trim(comma == std::string::npos ? forwarded : forwarded.substr(comma + 1));
    }
  }
  return req.remote_addr;
}

std::optional<store::UserRecord> require_desktop_user(ServiceContext& ctx, const httplib::Request& req,
                                                      httplib::Response& res) {
  auto session = ctx.sessions.find(bearer_token(req), kDesktopSession);
  std::optional<store::UserRecord> user;
  if (session) user = ctx.users.find_by_id(session->user_id);
  // A missing session, a missing account and a disabled account all get the same 401.
  if (!user || user->disabled) {
    send_error(res, 401, "Please sign in.");
    return std::nullopt;
  }
  return user;
}

// Searching backwards from position 0 is a prefix test: "/api/x" and "/api" match, "/apix" does
// not.
bool is_api_path(const std::string& path) { return path.rfind("/api/", 0) == 0 || path == "/api"; }

}  // namespace quillet::http
