// Browser sign-in for the desktop app: the app opens this page with its loopback port, a
// request state and a proof-key challenge; once the person confirms, the browser is sent to
// http://127.0.0.1:{port}/cb with a single-use code bound to that challenge.
#include "auth/pkce.h"
#include "core/text.h"
#include "web/pages.h"
#include "web/web_session.h"

namespace quillet::web {
namespace {

// Filled only by read_request, so code that receives one can rely on the limits checked there.
struct DesktopRequest {
  int port = 0;
  std::string state;
  std::string challenge;
};

// Used for both the link and the posted form. The hidden fields come back from the browser, so the
// post checks them again rather than relying on the earlier page.
std::optional<DesktopRequest> read_request(const httplib::Request& req) {
  DesktopRequest d;
  std::string port = req.get_param_value("port");
  // Allowing one to five digits and nothing else means std::stoi cannot throw or overflow, since
  // the largest input is 99999. The range test then does the rest: "443" and "70000" are refused,
  // while "08080" is read as 8080.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  d.port = std::stoi(port);
  if (d.port < 1024 || d.port > 65535) return std::nullopt;
  d.state = req.get_param_value("state");
  // The state must have 1 to 128 characters from the set that URLs leave unreserved. It is later
  // returned to the app unchanged in meaning.
  if (d.state.empty() || d.state.size() > 128 ||
      d.state.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~") != std::string::npos)
    return std::nullopt;
  d.challenge = req.get_param_value("code_challenge");
  if (!pkce::is_valid_challenge(d.challenge)) return std::nullopt;
  return d;
}

// The challenge is added without encoding, which rests on the format check in read_request; do not
// pass a request built any other way.
std::string query_of(const DesktopRequest& d) {
  return "port=" + std::to_string(d.port) + "&state=" + text::url_encode(d.state) + "&code_challenge=" + d.challenge;
}

// Runs before the user is looked up, so the header shows the signed-out links even to someone who
// is signed in.
void invalid(httplib::Response& res) {
  send_page(res, 400, render_page({"Sign in to Quillet PDF", std::nullopt, ""},
                                  notice("error", "This sign-in link is not valid. Start the sign-in again from the app.")));
}

}  // namespace

void register_desktop_auth_page(httplib::Server& server, ServiceContext& ctx) {
  // Opening the link only asks for confirmation. A code is issued by the post alone, after the
  // form token has been checked.
  server.Get("/desktop-auth", [&](const httplib::Request& req, httplib::Response& res) {
    auto request = read_request(req);
    if (!request) return invalid(res);
    // Rebuilt from the checked fields instead of copied from the address, so unknown parameters
    // are dropped. It is the way back both after signing in and after switching accounts.
    std::string here = "/desktop-auth?" + query_of(*request);
    auto user = current_web_user(ctx, req);
    // The whole address is encoded once more so that it travels as one next value. Otherwise its
    // "&state=" would be read as a parameter of /login and lost on the way back.
    if (!user) return redirect(res, "/login?next=" + text::url_encode(here));
    std::string csrf = csrf_token(ctx, req, res);
    std::string body =
        "<p>Sign in to the Quillet PDF app on this computer as <strong>" + escape(user->email) + "</strong>?</p>"
        "<form method=\"post\" action=\"/desktop-auth\">" + hidden_field("csrf", csrf) +
        hidden_field("port", std::to_string(request->port)) + hidden_field("state", request->state) +
        hidden_field("code_challenge", request->challenge) +
        "<button class=\"primary\" type=\"submit\">Continue to the app</button></form>"
        "<form method=\"post\" action=\"/logout\">" + hidden_field("csrf", csrf) + hidden_field("next", here) +
        "<p class=\"muted\">Not you? <button class=\"link\" type=\"submit\">Use another account</button></p></form>";
    // The confirmation hands over to the app's loopback address, which the policy must allow.
    send_page(res, 200, render_page({"Sign in to Quillet PDF", user->email, csrf}, body), "http://127.0.0.1:*");
  });
  server.Post("/desktop-auth", [&](const httplib::Request& req, httplib::Response& res) {
    auto request = read_request(req);
    if (!request) return invalid(res);
    auto user = current_web_user(ctx, req);
    if (!user) return redirect(res, "/login?next=" + text::url_encode("/desktop-auth?" + query_of(*request)));
    if (!csrf_valid(ctx, req, req.get_param_value("csrf")))
      return send_page(res, 403, render_page({"Sign in to Quillet PDF", user->email, ""},
                                             notice("error", "The form has expired. Go back, reload the page and try again.")));
    // The code is tied to the signed-in user and the app's challenge and lives for the configured
    // number of seconds. The state goes back beside it so the app can match the answer to its own
    // request.
    std::string code = ctx.codes.issue(kPkceCode, user->id, request->challenge, ctx.config.pkce_code_seconds);
    // Only ever the loopback address: the code never goes to another host.
    redirect(res, "http://127.0.0.1:" + std::to_string(request->port) + "/cb?code=" + code +
                      "&state=" + text::url_encode(request->state));
  });
}

}  // namespace quillet::web
