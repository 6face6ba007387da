/*
 * Builds an HTML page and its module script in memory and hands them out by path, each with its
 * MIME type. The page names its script by the same constant that host_page() matches, so the
 * browser's second request comes back here. A click in that page then goes out as an ordinary IPC
 * POST.
 */
#include "host_pages.h"

#include "product_info.h"

namespace quillet::platform {
namespace {

constexpr std::string_view kStoppedScriptPath = "/__host/stopped.js";

// Inline styles are allowed by the policy; scripts must be files of the origin.
std::string stopped_page() {
    return std::string(
               "<!doctype html>\n"
               "<html lang=\"en\">\n"
               "<head>\n"
               "<meta charset=\"utf-8\">\n"
               "<title>") +
           product::kName +
           "</title>\n"
           "<style>\n"
           ":root { color-scheme: light dark; font-family: system-ui, sans-serif; }\n"
           "body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: Canvas; "
           "color: CanvasText; }\n"
           "main { max-width: 32rem; padding: 2rem; text-align: center; }\n"
           "p { font-size: 1.05rem; line-height: 1.5; margin: 0 0 1.5rem; }\n"
           "button { font: inherit; padding: 0.5rem 1.75rem; border-radius: 6px; cursor: pointer; }\n"
           "</style>\n"
           "<script type=\"module\" src=\"" +
           std::string(kStoppedScriptPath) +
           "\"></script>\n"
           "</head>\n"
           "<body>\n"
           "<main>\n"
           "<p role=\"alert\">" +
           product::kName +
           " stopped unexpectedly several times and cannot continue.</p>\n"
           "<button id=\"quit\" type=\"button\" autofocus>Quit</button>\n"
           "</main>\n"
           "</body>\n"
           "</html>\n";
}

// Quitting is the shell's destroy operation, asked for as the interface asks for it.
std::string stopped_script() {
    // A module script runs only after the document is parsed, so the button is found even though
    // the script tag sits in the head. The button is disabled while the request is out, so a
    // second click sends nothing, and it is enabled again when fetch rejects.
    return "const quit = document.getElementById(\"quit\");\n"
           "quit.addEventListener(\"click\", () => {\n"
           "  quit.disabled = true;\n"
           "  fetch(\"" + std::string(product::kIpcPathPrefix) + "shell.destroy\", {\n"
           "    method: \"POST\",\n"
           "    headers: { \"Content-Type\": \"application/json\" },\n"
           "    body: \"{}\",\n"
           "  }).catch(() => { quit.disabled = false; });\n"
           "});\n";
}

}  // namespace

// Paths are compared whole: a query, a fragment or a trailing slash on either path gives nullopt.
std::optional<HostPage> host_page(std::string_view path) {
    if (path == kStoppedPagePath) return HostPage{"text/html; charset=utf-8", stopped_page()};
    if (path == kStoppedScriptPath) return HostPage{"text/javascript; charset=utf-8", stopped_script()};
    return std::nullopt;
}

}  // namespace quillet::platform
