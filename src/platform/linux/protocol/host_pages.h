#pragma once
// Pages the host serves itself, from its own code rather than the interface's files, so
// that they show even when the interface cannot run. They come from the app origin with
// the same content security policy, and reach the host only through host commands.
#include <optional>
#include <string>
#include <string_view>

namespace quillet::platform {

// Shown when the interface's web process crashed more often than it may be reloaded: one
// sentence and a Quit button.
inline constexpr std::string_view kStoppedPagePath = "/__host/stopped.html";

struct HostPage {
    std::string mime_type;
    std::string body;
    bool is_html() const { return mime_type.rfind("text/html", 0) == 0; }
};

// The host's own file at `path`, or nullopt when the path is not one of them.
std::optional<HostPage> host_page(std::string_view path);

}  // namespace quillet::platform
