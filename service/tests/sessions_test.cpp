// Session tokens: the current user, refresh, sign-out, expiry and what ends every session.
#include "crypto/hashes.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Signs one account in through the desktop API and follows its tokens through use, refresh,
// sign-out, expiry and changes to the account. SetUp creates the account, login_token supplies
// tokens, and a request to /api/auth/me tells whether one is live: 200 if so, 401 if not. Time
// passes only when a test moves the fixture's clock. Some tests also go past the API, to read the
// stored session or to change the account directly.
class Sessions : public ServiceTest {
protected:
  void SetUp() override {
    // The base fixture comes first, because create_account needs what it sets up.
    ServiceTest::SetUp();
    create_account("me@example.com", "right password", "Mia Example");
  }
};

TEST_F(Sessions, MeAnswersWithTheUserForAValidTokenOnly) {
  std::string token = login_token("me@example.com", "right password");
  auto [status, user] = get_json("/api/auth/me", token);
  ASSERT_EQ(status, 200);
  EXPECT_EQ(user["email"], "me@example.com");
  EXPECT_EQ(user["name"], "Mia Example");
  // The bad values are an empty one, a short one, one as long as a real token, a real token with
  // one character added, and a far too long one. On failure the length is printed, which tells the
  // cases apart.
  for (const std::string& bad : {std::string(), std::string("nonsense"), std::string(43, 'A'), token + "x",
                                std::string(5000, 'a')}) {
    auto [s, body] = get_json("/api/auth/me", bad);
    EXPECT_EQ(s, 401) << bad.size();
    EXPECT_EQ(body["message"], "Please sign in.");
  }
  // The token is valid but lacks the word Bearer before it, and that is enough to refuse it.
  auto no_scheme = api().Get("/api/auth/me", {{"Authorization", token}});
  EXPECT_EQ(no_scheme->status, 401);
}

TEST_F(Sessions, OnlyTheHashOfATokenIsStored) {
  std::string token = login_token("me@example.com", "right password");
  // The raw connection is shared with the service, so the lock is held while reading. It is
  // declared before the statement so that the statement is destroyed first, still under the lock.
  auto lock = ctx_->db.lock();
  store::Statement st(ctx_->db.raw(), "SELECT token_hash FROM sessions");
  ASSERT_TRUE(st.step());
  EXPECT_EQ(st.column_text(0), crypto::sha256(token));
  EXPECT_EQ(st.column_text(0).find(token), std::string::npos);
}

TEST_F(Sessions, RefreshReplacesTheToken) {
  std::string old_token = login_token("me@example.com", "right password");
  auto [status, body] = post_json("/api/auth/desktop/refresh", nullptr, old_token);
  ASSERT_EQ(status, 200);
  std::string new_token = body["token"];
  EXPECT_NE(new_token, old_token);
  EXPECT_EQ(get_json("/api/auth/me", new_token).first, 200);
  // The old token ends at the moment of refresh, so a client has to keep the new one from the
  // answer; the old one cannot be refreshed again either.
  EXPECT_EQ(get_json("/api/auth/me", old_token).first, 401);
  EXPECT_EQ(post_json("/api/auth/desktop/refresh", nullptr, old_token).first, 401);
  EXPECT_EQ(post_json("/api/auth/desktop/refresh", nullptr, "").first, 401);
}

TEST_F(Sessions, RefreshExtendsTheLifetime) {
  std::string token = login_token("me@example.com", "right password");
  // Refreshing 10 seconds before the end and then waiting 20 puts the check 10 seconds past the
  // original end, where only a renewed lifetime can answer 200.
  clock_.advance(config_.desktop_session_seconds - 10);
  auto [status, body] = post_json("/api/auth/desktop/refresh", nullptr, token);
  ASSERT_EQ(status, 200);
  clock_.advance(20);
  EXPECT_EQ(get_json("/api/auth/me", body["token"]).first, 200);
}

TEST_F(Sessions, ExpiredTokensAreRefused) {
  std::string token = login_token("me@example.com", "right password");
  clock_.advance(config_.desktop_session_seconds + 1);
  EXPECT_EQ(get_json("/api/auth/me", token).first, 401);
  // Refresh works on live tokens only; it does not bring an expired one back.
  EXPECT_EQ(post_json("/api/auth/desktop/refresh", nullptr, token).first, 401);
}

TEST_F(Sessions, SignOutRevokesOnlyThatToken) {
  std::string first = login_token("me@example.com", "right password");
  std::string second = login_token("me@example.com", "right password");
  auto result = api().Post("/api/auth/desktop/logout", {{"Authorization", "Bearer " + first}}, "", "application/json");
  EXPECT_EQ(result->status, 204);
  EXPECT_EQ(get_json("/api/auth/me", first).first, 401);
  EXPECT_EQ(get_json("/api/auth/me", second).first, 200);
  // Signing out twice is not silently accepted: the token is already revoked, so the answer is 401
  // and not 204.
  EXPECT_EQ(api().Post("/api/auth/desktop/logout", {{"Authorization", "Bearer " + first}}, "", "application/json")->status, 401);
}

TEST_F(Sessions, DisablingOrChangingThePasswordEndsEverySession) {
  std::string token = login_token("me@example.com", "right password");
  ASSERT_TRUE(ctx_->accounts.set_disabled("me@example.com", true));
  EXPECT_EQ(get_json("/api/auth/me", token).first, 401);
  // The account has to be enabled again before the new login, or there would be no live session
  // for the password change to end.
  ASSERT_TRUE(ctx_->accounts.set_disabled("me@example.com", false));
  token = login_token("me@example.com", "right password");
  auto user = ctx_->users.find_by_email("me@example.com");
  // An empty string means that the password was accepted.
  EXPECT_EQ(ctx_->accounts.set_password(user->id, "another password"), "");
  EXPECT_EQ(get_json("/api/auth/me", token).first, 401);
  EXPECT_EQ(login("me@example.com", "right password").first, 401);
  EXPECT_EQ(login("me@example.com", "another password").first, 200);
}

TEST_F(Sessions, WebsiteCookieIsNotADesktopToken) {
  WebClient web(port_);
  web_login(web, "me@example.com", "right password");
  // The two kinds of session do not stand in for each other. A website cookie sent as a bearer
  // token gets 401, and a desktop token sent as the cookie is redirected with 303.
  EXPECT_EQ(get_json("/api/auth/me", web.cookie("ql_session")).first, 401);
  std::string token = login_token("me@example.com", "right password");
  WebClient forged(port_);
  auto page = api().Get("/files", {{"Cookie", "ql_session=" + token}});
  EXPECT_EQ(page->status, 303);
}

}  // namespace
}  // namespace quillet::testing
