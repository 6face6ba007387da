// Sign-in attempts are limited per account and per address.
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Limits small enough to reach in a few calls. The address limit is twice the account limit, so
// three wrong guesses on one account meet the account limit first.
class RateLimits : public ServiceTest {
  void configure(Config& c) override {
    c.login_attempts_per_account = 3;
    c.login_attempts_per_address = 6;
    c.login_window_seconds = 600;
  }
};

// The three guesses use up the allowance, so the fourth attempt gets 429 even though its password
// is right. Moving the test clock 601 seconds passes the 600-second window without real waiting.
TEST_F(RateLimits, AccountIsLockedAfterTooManyAttemptsEvenWithTheRightPassword) {
  create_account("target@example.com", "right password");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(login("target@example.com", "guess " + std::to_string(i)).first, 401);
  auto [status, body] = login("target@example.com", "right password");
  EXPECT_EQ(status, 429);
  EXPECT_EQ(body["message"], "Too many attempts. Please wait a few minutes and try again.");
  clock_.advance(601);
  EXPECT_EQ(login("target@example.com", "right password").first, 200);
}

// The count applies to the email as typed, whether or not an account exists; a different answer
// here would reveal which emails are registered.
TEST_F(RateLimits, UnknownEmailsAreLimitedLikeKnownOnes) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(login("ghost@example.com", "guess").first, 401);
  EXPECT_EQ(login("ghost@example.com", "guess").first, 429);
}

// Six emails with one guess each keep every account below its limit of 3. The seventh attempt uses
// a fresh account and the right password, so only the address count can refuse it.
TEST_F(RateLimits, AddressIsLimitedAcrossAccounts) {
  create_account("last@example.com", "right password");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(login("spray" + std::to_string(i) + "@example.com", "guess").first, 401);
  EXPECT_EQ(login("last@example.com", "right password").first, 429);
}

// If the count were kept, the typos of the second round would run into the limit of 3. Both rounds
// together make six attempts, which still fits the address limit.
TEST_F(RateLimits, SuccessfulSignInClearsTheAccountCount) {
  create_account("typo@example.com", "right password");
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(login("typo@example.com", "typo").first, 401);
    EXPECT_EQ(login("typo@example.com", "typo").first, 401);
    EXPECT_EQ(login("typo@example.com", "right password").first, 200);
  }
}

// The guesses go through the API and the last attempt through the form, so a 429 there means both
// share one count. The refusal must not set a session cookie either.
TEST_F(RateLimits, WebsiteFormSharesTheLimit) {
  create_account("both@example.com", "right password");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(login("both@example.com", "guess").first, 401);
  WebClient web(port_);
  auto result = web.post_form("/login", {{"csrf", web.form_token("/login")}, {"email", "both@example.com"},
                                         {"password", "right password"}});
  EXPECT_EQ(result->status, 429);
  EXPECT_TRUE(web.cookie("ql_session").empty());
}

}  // namespace
}  // namespace quillet::testing
