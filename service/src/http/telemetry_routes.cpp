// The anonymous daily usage ping: validated, then counted per day, app version, system
// and architecture. The install id is kept only as a keyed hash, and only for today, to
// count distinct installations.
#include <ctime>

#include "crypto/hashes.h"
#include "http/api_helpers.h"
#include "http/routes.h"

namespace quillet::http {
namespace {

// An empty string passes, which is why ping tests app and installId for emptiness itself; the
// other four may be empty. "1.4.0+b2" passes, "1.4 beta" fails on the space.
bool plain_token(const std::string& s, size_t max) {
  if (s.size() > max) return false;
  for (unsigned char c : s) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              c == '_' || c == '+';
    if (!ok) return false;
  }
  return true;
}

// Cuts the time to a UTC calendar day: 86399 gives 1970-01-01 and 86400 gives 1970-01-02. gmtime_r
// fills the local tm, so concurrent requests share no buffer.
std::string utc_day(int64_t now) {
  std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char out[16];
  std::strftime(out, sizeof out, "%Y-%m-%d", &tm);
  return out;
}

void ping(ServiceContext& ctx, const httplib::Request& req, httplib::Response& res) {
  auto body = read_json_object(req, res);
  if (!body) return;
  auto app = string_member(*body, "app", 32);
  auto version = string_member(*body, "appVersion", 32);
  auto arch = string_member(*body, "arch", 32);
  auto install = string_member(*body, "installId", 64);
  auto os = string_member(*body, "os", 32);
  auto os_version = string_member(*body, "osVersion", 64);
  // The presence tests must stay first: || stops at the first missing member, before the
  // dereferences that follow.
  if (!app || !version || !arch || !install || !os || !os_version || app->empty() || install->empty() ||
      !plain_token(*app, 32) || !plain_token(*version, 32) || !plain_token(*arch, 32) || !plain_token(*install, 64) ||
      !plain_token(*os, 32) || !plain_token(*os_version, 64))
    return send_error(res, 400, "The ping is not valid.");
  // Comes after validation, so a malformed ping gets its 400 without counting against the address.
  if (!ctx.limiter.allow("ping-addr:" + client_address(req, ctx.config), 120, 3600))
    return send_error(res, 429, "Too many pings.");
  // Equal install ids give equal hashes under the same key, so repeats can be recognised without
  // handing the raw id to the store.
  store::TelemetryPing record{utc_day(ctx.clock.now_seconds()), *app, *version, *os, *arch,
                              crypto::hmac_sha256(ctx.keys.telemetry, *install)};
  ctx.telemetry.record(record);
  res.status = 204;
}

}  // namespace

void register_telemetry_routes(httplib::Server& server, ServiceContext& ctx) {
  server.Post("/api/public/telemetry/ping", [&](const auto& req, auto& res) { ping(ctx, req, res); });
}

}  // namespace quillet::http
