#pragma once
// Small pieces every JSON endpoint uses: error bodies {message}, reading JSON bodies,
// the bearer token, the caller's address and the signed-in desktop user.
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "http/service_context.h"
#include "store/stores.h"

namespace quillet::http {

using json = nlohmann::json;

void send_json(httplib::Response& res, int status, const json& body);
void send_error(httplib::Response& res, int status, const std::string& message);
// The body as a JSON object; otherwise answers 400 and returns nothing.
std::optional<json> read_json_object(const httplib::Request& req, httplib::Response& res);
// A string member no longer than max_bytes; nothing when absent or of another type.
std::optional<std::string> string_member(const json& object, const char* key, size_t max_bytes);
std::string bearer_token(const httplib::Request& req);
std::string client_address(const httplib::Request& req, const Config& config);
// The account behind the request's desktop token; otherwise answers 401.
std::optional<store::UserRecord> require_desktop_user(ServiceContext& ctx, const httplib::Request& req,
                                                      httplib::Response& res);
bool is_api_path(const std::string& path);

}  // namespace quillet::http
