/*
 * Holds the website's CSS as one string compiled into the program. The rules take their colours
 * from custom properties on :root, and the dark-mode block redefines those same properties, so a
 * rule using var() follows the visitor's theme without a second copy.
 */
#include "web/pages.h"

namespace quillet::web {

// The website's one style sheet, in the desktop app's colours (light and dark).
const char* site_style_sheet() {
  // The CSS delimiter lets quotes and parentheses stand unescaped; the text ends at the first
  // )CSS" sequence. The literal has static storage, so callers must not free the pointer. The
  // error and ok notes use fixed tints of the light palette: rgba(192,68,47) is --red #c0442f and
  // rgba(63,122,85) is --ok #3f7a55. They do not follow the variables, so a change to either
  // colour has to be made in both places. The page body is a column at least as tall as the window
  // in which main takes the spare height, keeping the footer at the bottom of short pages.
  return R"CSS(:root{color-scheme:light;--bg:#f6f7f9;--surface:#fff;--raised:#f1f3f6;--border:#e4e7ec;--text:#15181d;
--muted:#5c6573;--brand:#2f4159;--gold:#c4640a;--gold-bg:#f7ebdc;--red:#c0442f;--ok:#3f7a55}
@media (prefers-color-scheme:dark){:root{color-scheme:dark;--bg:#0e1116;--surface:#14181f;--raised:#191e26;
--border:#222730;--text:#e8ebf0;--muted:#98a1ae;--brand:#9fb8d6;--gold:#e0913e;--gold-bg:#2a2013;--red:#e1705b;--ok:#6ba882}}
*{box-sizing:border-box}
body{margin:0;min-height:100vh;display:flex;flex-direction:column;background:var(--bg);color:var(--text);
font:15px/1.55 system-ui,-apple-system,"Segoe UI",Roboto,Helvetica,Arial,sans-serif}
header{display:flex;align-items:center;justify-content:space-between;padding:14px 24px;background:var(--surface);
border-bottom:1px solid var(--border)}
.wordmark{font-weight:650;text-decoration:none;font-size:17px}.wordmark span:first-child{color:var(--brand)}
.wordmark span:last-child{color:var(--gold);margin-left:4px}
nav{display:flex;gap:16px;align-items:center}nav a,button.link{color:var(--brand);text-decoration:none;background:none;
border:0;padding:0;font:inherit;cursor:pointer}.who{color:var(--muted);font-size:13px}
main{flex:1;display:flex;justify-content:center;padding:40px 16px}
.card{width:100%;max-width:560px;background:var(--surface);border:1px solid var(--border);border-radius:12px;
padding:28px 32px;align-self:flex-start}
h1{font-size:22px;margin:0 0 16px;letter-spacing:-.015em}
label{display:block;margin:12px 0 4px;font-weight:600;font-size:13px}
input[type=email],input[type=password],input[type=text],input[type=file]{width:100%;padding:9px 11px;border:1px solid var(--border);
border-radius:8px;background:var(--raised);color:var(--text);font:inherit}
button.primary{margin-top:18px;padding:9px 18px;border:0;border-radius:8px;background:var(--brand);color:var(--surface);
font:inherit;font-weight:600;cursor:pointer}
.inline{display:inline}.note{padding:9px 12px;border-radius:8px;margin:0 0 14px}
.note.error{background:rgba(192,68,47,.1);color:var(--red)}.note.ok{background:rgba(63,122,85,.12);color:var(--ok)}
.note.info{background:var(--gold-bg);color:var(--text)}
.muted{color:var(--muted)}.secret{font-family:ui-monospace,monospace;letter-spacing:.08em;word-break:break-all}
table{width:100%;border-collapse:collapse;margin-top:16px}td,th{text-align:left;padding:7px 4px;border-bottom:1px solid var(--border)}
td.size{color:var(--muted);white-space:nowrap}.qr{display:block;margin:12px 0;border-radius:6px}
footer{display:flex;gap:16px;justify-content:center;padding:18px;font-size:13px}footer a{color:var(--muted)}
)CSS";
}

}  // namespace quillet::web
