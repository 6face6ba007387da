/*
 * Builds the HTML the browser ends up with after a sign-in, purely as strings. reporting_script
 * turns a host and port into a script element, and page_with_script splices such an element into a
 * page, for instance the one signed_in_page returns. The splice is a case-sensitive text search
 * for bare head and body tags, not an HTML parse, so a tag with attributes is not recognised.
 */
#include "loopback_page.h"

namespace quillet::core {
namespace {

// Keep the head tag bare, because page_with_script searches for that exact text. The page's own
// script tries to close the tab after 2600 ms; browsers may refuse this for a tab that no script
// opened, so 300 ms later the message changes to ask the user to do it.
constexpr std::string_view kPage = R"html(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Signed in — Quillet</title>
<style>
:root { color-scheme: light dark; }
body { margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;
  background: #eef0f3; color: #1e2a38;
  font-family: system-ui, -apple-system, "Segoe UI", Roboto, Helvetica, Arial, sans-serif; }
.card { max-width: 440px; margin: 24px; padding: 44px 32px; text-align: center; }
.badge { width: 66px; height: 66px; margin: 0 auto 24px; border-radius: 50%; display: flex;
  align-items: center; justify-content: center; background: rgba(63,122,85,.15); color: #3f7a55;
  box-shadow: 0 0 0 8px rgba(63,122,85,.06); }
.badge svg { width: 34px; height: 34px; }
h1 { font-size: 23px; font-weight: 700; letter-spacing: -.015em; margin: 0 0 10px; }
p { font-size: 15px; line-height: 1.6; opacity: .72; margin: 0; }
.mark { margin-top: 30px; font-size: 13px; font-weight: 650; opacity: .65; }
.mark .ink { color: #2f4159; }
.mark .accent { color: #c4640a; }
@media (prefers-color-scheme: dark) {
  body { background: #111a24; color: #e8edf3; }
  .mark { opacity: .8; }
  .mark .ink { color: #9fb8d6; }
  .mark .accent { color: #e0913e; }
  .badge { background: rgba(107,168,130,.15); color: #6ba882; box-shadow: 0 0 0 8px rgba(107,168,130,.06); }
}
</style>
</head>
<body>
<main class="card">
<div class="badge"><svg viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.5"
 stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"><path d="M5 12.5l4.5 4.5L19 7.5"/></svg></div>
<h1>You're signed in</h1>
<p id="msg">Authentication complete. This tab will close itself.</p>
<div class="mark"><span class="ink">Quillet</span> <span class="accent">PDF</span></div>
</main>
<script>
setTimeout(function () {
  try { window.close(); } catch (e) {}
  setTimeout(function () {
    document.getElementById("msg").textContent =
      "Authentication complete. You can close this tab and return to the app.";
  }, 300);
}, 2600);
</script>
</body>
</html>
)html";

// The search resumes behind the inserted text. page_with_script passes replacements that contain
// the tag they replace, so resuming at `at` would find the same tag forever. `from` must not be
// empty, since an empty string matches everywhere.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string_view signed_in_page() { return kPage; }

// The script sends window.location.href in a Full-Url header because a browser leaves the fragment
// out of its ordinary requests. `host` goes into the script text as it is, so it must be a plain
// host name.
std::string reporting_script(std::string_view host, int port) {
    std::string script = R"(<script>fetch("http://)";
    script += host;
    script += ':';
    script += std::to_string(port);
    script += R"(/cb",{headers:{"Full-Url":window.location.href}})</script>)";
    return script;
}

std::string page_with_script(std::string_view page, std::string_view script) {
    const std::string head = "<head>" + std::string(script);
    if (page.empty()) return "<html>" + head + "</head><body>Please return to the app.</body></html>";
    std::string out(page);
    if (out.find("<head>") != std::string::npos) {
        replace_all(out, "<head>", head);
    } else if (out.find("<body>") != std::string::npos) {
        // The replacement ends with the body tag because replace_all removes the one it matched.
        replace_all(out, "<body>", head + "</head><body>");
    } else {
        out.insert(0, head + "</head>");
    }
    return out;
}

}  // namespace quillet::core
