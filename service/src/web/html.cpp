/*
 * Builds the HTML shared by the website's pages and sends it with the headers they need. Page code
 * makes small pieces with hidden_field and notice, joins them into a body, wraps that with
 * render_page and hands the result to send_page. Escaping happens where a plain value enters the
 * markup, while finished markup passes through unchanged, so each string must be clearly one or
 * the other.
 */
#include "web/html.h"

namespace quillet::web {

// The five replacements cover text and attribute values in either kind of quotes. Apply it exactly
// once: a second pass turns "&lt;" into "&amp;lt;" and the reader sees the code.
std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string render_page(const PageFrame& frame, const std::string& body_html) {
  std::string nav;
  // The e-mail decides the header. Signing out is a posted form, so a page that sets the e-mail
  // should also supply a form token.
  if (frame.signed_in_email) {
    nav = "<nav><a href=\"/files\">Files</a><a href=\"/account\">Account</a>"
          "<form method=\"post\" action=\"/logout\" class=\"inline\">" +
          hidden_field("csrf", frame.csrf_token) + "<button class=\"link\" type=\"submit\">Sign out</button></form>"
          "<span class=\"who\">" + escape(*frame.signed_in_email) + "</span></nav>";
  } else {
    nav = "<nav><a href=\"/login\">Sign in</a><a href=\"/signup\">Create an account</a></nav>";
  }
  return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" + escape(frame.title) + " — Quillet</title>"
         "<link rel=\"stylesheet\" href=\"/static/site.css\"></head><body>"
         "<header><a class=\"wordmark\" href=\"/\"><span>Quillet</span><span>PDF</span></a>" + nav + "</header>"
         "<main><div class=\"card\"><h1>" + escape(frame.title) + "</h1>" + body_html + "</div></main>"
         "<footer><a href=\"/terms\">Terms</a><a href=\"/privacy\">Privacy</a></footer></body></html>";
}

void send_page(httplib::Response& res, int status, const std::string& html, const std::string& extra_form_targets) {
  res.status = status;
  res.set_header("Content-Security-Policy",
                 "default-src 'none'; style-src 'self'; img-src 'self' data:; form-action 'self'" +
                     (extra_form_targets.empty() ? std::string() : " " + extra_form_targets) +
                     "; frame-ancestors 'none'; base-uri 'none'");
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("X-Frame-Options", "DENY");
  // Not "no-referrer": under it Chromium sends "Origin: null" with the page's own form posts,
  // which the origin check then refuses. "same-origin" still gives other sites no address
  // (reset links carry their token in the query).
  res.set_header("Referrer-Policy", "same-origin");
  res.set_header("Cache-Control", "no-store");
  res.set_content(html, "text/html; charset=utf-8");
}

void redirect(httplib::Response& res, const std::string& location) {
  // 303 makes the browser fetch the target with GET even after a post, so the form is not sent
  // again. The location is used as given; callers must encode it and choose where it may lead.
  res.status = 303;
  res.set_header("Location", location);
  res.set_header("Referrer-Policy", "same-origin");
  res.set_header("Cache-Control", "no-store");
}

// Both arguments are escaped here, so pass raw values.
std::string hidden_field(std::string_view name, std::string_view value) {
  return "<input type=\"hidden\" name=\"" + escape(name) + "\" value=\"" + escape(value) + "\">";
}

// Takes plain text and returns markup; tags inside text would be shown as characters.
std::string notice(std::string_view kind, std::string_view text) {
  return "<p class=\"note " + escape(kind) + "\" role=\"status\">" + escape(text) + "</p>";
}

}  // namespace quillet::web
