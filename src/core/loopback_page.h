#pragma once
// The "You're signed in" page the sign-in loopback shows in the browser, and the script it
// gets that reports the page's address back to the loopback.
#include <string>
#include <string_view>

namespace quillet::core {

// The page as held in the executable (it contains "<head>").
std::string_view signed_in_page();

// The reporting script for a loopback at `host` ("localhost" or "127.0.0.1") and `port`.
std::string reporting_script(std::string_view host, int port);

// `page` with `script` right after every "<head>"; a page without "<head>" gets one (before
// "<body>", else in front), and an empty page becomes a minimal one.
std::string page_with_script(std::string_view page, std::string_view script);

}  // namespace quillet::core
