#pragma once
// Server-rendered pages: escaping, the shared page frame and the headers every page gets.
#include <httplib.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillet::web {

std::string escape(std::string_view text);

struct PageFrame {
  std::string title;
  std::optional<std::string> signed_in_email;  // shows the account links in the header
  std::string csrf_token;                      // for the sign-out button
};

// `body_html` is trusted markup built by the page, with every outside value escaped.
std::string render_page(const PageFrame& frame, const std::string& body_html);
// Sends HTML with a strict content policy; `extra_form_targets` widens form-action (the
// browser sign-in hands over to the app's loopback address).
void send_page(httplib::Response& res, int status, const std::string& html,
               const std::string& extra_form_targets = "");
void redirect(httplib::Response& res, const std::string& location);
std::string hidden_field(std::string_view name, std::string_view value);
std::string notice(std::string_view kind, std::string_view text);  // kind: "ok", "error", "info"

}  // namespace quillet::web
