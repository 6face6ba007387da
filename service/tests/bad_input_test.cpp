// Malformed, oversize and forged requests get a clear answer and change nothing.
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Lowers the JSON limit to 4,096 bytes, so a login body with a password of 8,000 characters is
// already oversize. The other settings stay as the base fixture gives them.
class BadInput : public ServiceTest {
  void configure(Config& c) override { c.max_json_bytes = 4096; }
};

TEST_F(BadInput, MalformedJsonIsA400WithAMessage) {
  // The array and the quoted string are well-formed JSON, yet they get the same answer as broken
  // text, because the endpoint accepts nothing but an object at the top level. The last body is
  // not valid UTF-8.
  const std::vector<std::string> bodies = {"", "{", "not json", "[1,2]", "\"text\"", "{\"email\":", "\xff\xfe"};
  for (const auto& body : bodies) {
    auto result = api().Post("/api/auth/desktop/login", body, "application/json");
    // The client returns an empty result when no response arrived, so this must come before any
    // use of result->.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400) << body;
    EXPECT_EQ(parse_body(result)["message"], "The request body is not valid JSON.") << body;
  }
}

TEST_F(BadInput, WrongTypesAndMissingFieldsAreRefused) {
  // These all parse as objects, so they get past the syntax check and reach the field checks.
  // Missing, null, number and array values share one message, which doesn't say which field was
  // wrong.
  const std::vector<json> bodies = {json::object(), {{"email", 5}, {"password", "x"}}, {{"email", "a@b.co"}},
                                    {{"email", "a@b.co"}, {"password", nullptr}}, {{"email", json::array()}, {"password", "p"}}};
  for (const auto& body : bodies) {
    auto [status, reply] = post_json("/api/auth/desktop/login", body);
    EXPECT_EQ(status, 400) << body.dump();
    EXPECT_EQ(reply["message"], "Enter your email and password.");
  }
  EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", 1}}).first, 400);
  EXPECT_EQ(post_json("/api/auth/desktop/exchange", {{"code", "x"}}).first, 400);
}

TEST_F(BadInput, OversizeJsonIsRefusedBeforeItIsRead) {
  // The body is well-formed with both fields present, so size is the only ground for refusing it.
  // A 400 or 401 here would mean it had been parsed first.
  json body = {{"email", "a@b.co"}, {"password", std::string(8000, 'p')}};
  auto result = api().Post("/api/auth/desktop/login", body.dump(), "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 413);
  EXPECT_EQ(parse_body(result)["message"], "The request is too large.");
}

TEST_F(BadInput, OversizeFormIsRefused) {
  WebClient web(port_);
  // The token is genuine and comes from the same client, so the 413 can't be mistaken for the 403
  // that a bad token earns.
  auto result = web.post_form("/login", {{"csrf", web.form_token("/login")}, {"email", std::string(70000, 'e')}});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 413);
}

TEST_F(BadInput, UnknownApiPathsAnswerJson) {
  auto result = api().Get("/api/nothing-here");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 404);
  EXPECT_EQ(parse_body(result)["message"], "Not found.");
  auto page = api().Get("/no-such-page");
  EXPECT_EQ(page->status, 404);
  // Searches for the type rather than comparing the whole header, since a charset may follow it.
  EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
}

TEST_F(BadInput, ApiAnswersCorsPreflightForBearerCalls) {
  auto result = api().Options("/api/auth/me", {{"Origin", "quillet://app"}, {"Access-Control-Request-Method", "GET"},
                                               {"Access-Control-Request-Headers", "authorization"}});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 204);
  EXPECT_EQ(result->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_NE(result->get_header_value("Access-Control-Allow-Headers").find("Authorization"), std::string::npos);
  // Browsers reject the wildcard origin for requests with credentials. The API can use it because
  // callers send their token in the Authorization header themselves, not through cookies.
  EXPECT_TRUE(result->get_header_value("Access-Control-Allow-Credentials").empty());
  // Website pages are not opened to other origins.
  EXPECT_TRUE(api().Get("/login")->get_header_value("Access-Control-Allow-Origin").empty());
}

TEST_F(BadInput, FormsWithoutAValidTokenAreRefused) {
  WebClient web(port_);
  std::string good = web.form_token("/signup");
  WebClient other(port_);
  std::string someone_elses = other.form_token("/signup");
  const httplib::Params fields = {{"email", "forged@example.com"}, {"password", "long enough"}};
  // An empty token leaves the csrf field out and an empty origin leaves the header out. The last
  // case pairs a valid token with a foreign origin, so it fails on the origin alone.
  struct Case { std::string name; std::string token; std::string origin; } cases[] = {
      {"no token", "", ""},
      {"made-up token", "AAAA", ""},
      {"another browser's token", someone_elses, ""},
      {"right token from a foreign origin", good, "https://evil.example"},
  };
  for (const auto& c : cases) {
    // Each attempt starts from a copy of the client that fetched the good token, so an Origin
    // header set for one case doesn't leak into the next.
    WebClient attempt = web;
    if (!c.origin.empty()) attempt.set_header("Origin", c.origin);
    httplib::Params with_token = fields;
    if (!c.token.empty()) with_token.emplace("csrf", c.token);
    auto result = attempt.post_form("/signup", with_token);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 403) << c.name;
  }
  // A 403 alone would not show that the handler stopped in time; the empty user list does.
  EXPECT_TRUE(ctx_->users.list().empty());
  // The same fields and token now succeed from the site's own origin, which shows that the
  // refusals above came from the token or origin and not from the form's contents.
  web.set_header("Origin", "http://127.0.0.1:" + std::to_string(port_));
  httplib::Params with_token = fields;
  with_token.emplace("csrf", good);
  EXPECT_EQ(web.post_form("/signup", with_token)->status, 303);
}

TEST_F(BadInput, SignInAfterwardsOnlyGoesToPathsOnThisSite) {
  create_account("next@example.com", "right password");
  // Covers an absolute address, one that inherits the scheme, one with a backslash that browsers
  // read as a slash, and a script scheme. The second and third begin with "/", so testing the
  // first character would not be enough.
  for (const char* next : {"https://evil.example/", "//evil.example/x", "/\\evil.example", "javascript:alert(1)"}) {
    WebClient web(port_);
    auto result = web.post_form("/login", {{"csrf", web.form_token("/login")}, {"email", "next@example.com"},
                                           {"password", "right password"}, {"next", next}});
    // The sign-in itself still succeeds; only the destination is replaced by the default page.
    EXPECT_EQ(result->get_header_value("Location"), "/files") << next;
  }
}

TEST_F(BadInput, PagesCarryAStrictContentPolicy) {
  auto page = api().Get("/signup");
  std::string policy = page->get_header_value("Content-Security-Policy");
  EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
  // Needs its own directive, because frame-ancestors does not fall back to default-src.
  EXPECT_NE(policy.find("frame-ancestors 'none'"), std::string::npos);
  EXPECT_EQ(page->get_header_value("Referrer-Policy"), "same-origin");
}

}  // namespace
}  // namespace quillet::testing
