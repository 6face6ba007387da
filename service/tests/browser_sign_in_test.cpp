// The browser sign-in: the "/desktop-auth" page sends the browser to the app's loopback
// address with a single-use code, which the app exchanges with its proof-key verifier.
#include <regex>

#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Verifier and challenge computed independently (Python hashlib).
const std::string kVerifier = "dBjftJeZ4CVP-mJ92K1Jw5uw4tqH-QJDyB0ZADSPzAU";
// 43 characters, the length of a 32-byte SHA-256 digest in unpadded base64url.
const std::string kChallenge = "nlI4tDrS07NHcSvlJ_P_hZlxs66s2eCJi0CH6iVwnR0";
// Contains "-" and "_" but nothing that needs URL encoding or has a special meaning in a regular
// expression, so the tests can join it to paths and patterns as it stands.
const std::string kState = "s7Hq2m-9kQ_ZdWx1yV0aBc";

// Gives each test one account and the steps of the flow: page_path builds the link, confirm
// submits the page's form as a signed-in browser, and code_of takes the code from the resulting
// redirect for the exchange call.
class BrowserSignIn : public ServiceTest {
protected:
  void SetUp() override {
    ServiceTest::SetUp();
    create_account("browser@example.com", "right password");
  }
  // Values go into the query unescaped, so a caller that wants special characters must pass them
  // percent-encoded, as the refusal test does.
  static std::string page_path(int port = 49152, const std::string& state = kState,
                               const std::string& challenge = kChallenge) {
    return "/desktop-auth?port=" + std::to_string(port) + "&state=" + state + "&code_challenge=" + challenge;
  }
  // Drives the page as the browser would and returns where it was sent.
  std::string confirm(WebClient& web, int port = 49152) {
    // The client must already be signed in, otherwise the page answers 303 instead of 200. The
    // checks are EXPECT because ASSERT can't be used in a function that returns a value.
    auto page = web.get(page_path(port));
    EXPECT_EQ(page->status, 200);
    auto result = web.post_form("/desktop-auth", {{"csrf", web.form_token(page_path(port))}, {"port", std::to_string(port)},
                                                   {"state", kState}, {"code_challenge", kChallenge}});
    EXPECT_EQ(result->status, 303);
    return result->get_header_value("Location");
  }
  // Returns an empty string when there is no code. The match ends at "&", which is outside the
  // character set, so "/cb?code=AB-9&state=x" gives "AB-9".
  static std::string code_of(const std::string& location) {
    std::smatch m;
    return std::regex_search(location, m, std::regex("code=([A-Za-z0-9_-]+)")) ? m[1].str() : "";
  }
};

TEST_F(BrowserSignIn, PageSignsInAndSendsTheBrowserToTheLoopbackOnly) {
  WebClient web(port_);
  auto first = web.get(page_path());
  ASSERT_EQ(first->status, 303);  // not signed in on the website yet
  // The client library hands over Location decoded; on the wire the next path is URL-encoded.
  EXPECT_EQ(first->get_header_value("Location"), "/login?next=" + page_path());
  web_login(web, "browser@example.com", "right password");

  std::string location = confirm(web);
  // regex_match must cover the whole address, so a different host, another port or anything after
  // the state fails the test.
  EXPECT_TRUE(std::regex_match(location, std::regex(R"(http://127\.0\.0\.1:49152/cb\?code=[A-Za-z0-9_-]{43}&state=)" + kState)))
      << location;

  // The app's side of the flow uses no browser cookies: the code and the verifier together are
  // enough to obtain a token, which is then tried as a bearer token.
  auto [status, body] = post_json("/api/auth/desktop/exchange", {{"code", code_of(location)}, {"codeVerifier", kVerifier}});
  ASSERT_EQ(status, 200) << body.dump();
  EXPECT_EQ(body["user"]["email"], "browser@example.com");
  EXPECT_EQ(get_json("/api/auth/me", body["token"]).second["email"], "browser@example.com");
}

TEST_F(BrowserSignIn, BadPortsChallengesAndStatesAreRefused) {
  WebClient web(port_);
  // Signed in first, so that a refusal is about the link's values and can't be confused with the
  // redirect to the login page.
  web_login(web, "browser@example.com", "right password");
  // The ports fall on both sides of 1024 to 65535, carry trailing text or are missing. The
  // challenges have 42 characters, 44, and then 43 with an encoded "+" that the alphabet excludes.
  // The states are empty, hold markup, or hold a line break that would start a new header.
  const std::vector<std::string> bad = {
      "/desktop-auth?port=80&state=" + kState + "&code_challenge=" + kChallenge,
      "/desktop-auth?port=65536&state=" + kState + "&code_challenge=" + kChallenge,
      "/desktop-auth?port=1023&state=" + kState + "&code_challenge=" + kChallenge,
      "/desktop-auth?port=8080x&state=" + kState + "&code_challenge=" + kChallenge,
      "/desktop-auth?state=" + kState + "&code_challenge=" + kChallenge,
      page_path(49152, kState, kChallenge.substr(1)),
      page_path(49152, kState, kChallenge + "A"),
      page_path(49152, kState, kChallenge.substr(1) + "%2B"),
      page_path(49152, "", kChallenge),
      page_path(49152, "a%22%3E%3Cscript%3E", kChallenge),
      page_path(49152, kState + "%0D%0ALocation:x", kChallenge),
  };
  for (const auto& path : bad) {
    auto result = web.get(path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400) << path;
    EXPECT_NE(result->body.find("This sign-in link is not valid."), std::string::npos);
  }
  // The lowest and highest accepted ports pin the range exactly: 1023 and 65536 were refused
  // above.
  EXPECT_EQ(web.get(page_path(1024))->status, 200);
  EXPECT_EQ(web.get(page_path(65535))->status, 200);
}

TEST_F(BrowserSignIn, ConfirmationNeedsTheFormToken) {
  WebClient web(port_);
  web_login(web, "browser@example.com", "right password");
  // Everything but the csrf field is right and the client is signed in, so a session alone must
  // not be enough to issue a code.
  auto forged = web.post_form("/desktop-auth", {{"port", "49152"}, {"state", kState}, {"code_challenge", kChallenge}});
  EXPECT_EQ(forged->status, 403);
  EXPECT_TRUE(forged->get_header_value("Location").empty());
}

TEST_F(BrowserSignIn, CodeIsSingleUse) {
  WebClient web(port_);
  web_login(web, "browser@example.com", "right password");
  std::string code = code_of(confirm(web));
  EXPECT_EQ(post_json("/api/auth/desktop/exchange", {{"code", code}, {"codeVerifier", kVerifier}}).first, 200);
  // Repeats the exact request that just succeeded, so the only difference is that the code has
  // been used.
  auto replay = post_json("/api/auth/desktop/exchange", {{"code", code}, {"codeVerifier", kVerifier}});
  EXPECT_EQ(replay.first, 400);
  EXPECT_FALSE(replay.second.contains("token"));
}

TEST_F(BrowserSignIn, WrongVerifierFailsAndSpendsTheCode) {
  WebClient web(port_);
  web_login(web, "browser@example.com", "right password");
  std::string code = code_of(confirm(web));
  // The wrong verifier also has 43 characters, so it fails on its hash and not on its length.
  auto wrong = post_json("/api/auth/desktop/exchange", {{"code", code}, {"codeVerifier", std::string(43, 'a')}});
  EXPECT_EQ(wrong.first, 400);
  EXPECT_EQ(wrong.second["message"], "Sign-in verification failed. Please sign in again.");
  // Even the right verifier is refused now. A failed attempt uses up the code, so verifiers can't
  // be tried one after another.
  EXPECT_EQ(post_json("/api/auth/desktop/exchange", {{"code", code}, {"codeVerifier", kVerifier}}).first, 400);
}

TEST_F(BrowserSignIn, CodeExpiresAfterSixtySeconds) {
  WebClient web(port_);
  web_login(web, "browser@example.com", "right password");
  std::string code = code_of(confirm(web));
  // Moves the test clock, not real time, one second past the limit of sixty.
  clock_.advance(61);
  auto late = post_json("/api/auth/desktop/exchange", {{"code", code}, {"codeVerifier", kVerifier}});
  EXPECT_EQ(late.first, 400);
  EXPECT_EQ(late.second["message"], "This sign-in code is invalid or has expired. Please sign in again.");
}

TEST_F(BrowserSignIn, ConfirmationPageAllowsTheLoopbackAsFormTarget) {
  WebClient web(port_);
  web_login(web, "browser@example.com", "right password");
  auto page = web.get(page_path());
  // Browsers can apply form-action to the redirect that follows a form post as well, so without
  // this entry the trip to the app could be blocked. The port is a wildcard because the app picks
  // it.
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("form-action 'self' http://127.0.0.1:*"),
            std::string::npos);
  // Equal to npos means not found: the wider policy stays off the login page.
  EXPECT_EQ(web.get("/login")->get_header_value("Content-Security-Policy").find("127.0.0.1"), std::string::npos);
}

}  // namespace
}  // namespace quillet::testing
