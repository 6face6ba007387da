// Turning on the second factor on the account page, then signing in with it.
#include <regex>

#include "auth/totp.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Enrols an account through the website and then signs in with codes computed from the key the
// page displayed. decode_base32 turns the displayed text back into raw bytes, enrol confirms them
// with a valid code and returns them, and code_now derives later codes from the fixture's clock. A
// correct password yields only an mfaToken, which is exchanged together with a code for a session.
// Codes belong to steps of 30 seconds and an accepted one cannot be used again, so tests move the
// clock after enrolling before they sign in.
std::string decode_base32(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (char c : text) {
    // Spaces in the displayed key carry no bits.
    if (c == ' ') continue;
    // Each character adds five bits: B is 1 and 2 is 26. The input must hold alphabet characters
    // only, which the pattern in enrol ensures. Old bits may shift out at the top, since at most
    // the lowest 12 are still needed.
    buffer = (buffer << 5) | static_cast<unsigned>(alphabet.find(c));
    bits += 5;
    if (bits >= 8) {
      // For "MY" the values 12 and 24 make 408 with 10 bits held; shifting right by 2 gives 102,
      // the letter f, and 2 bits stay behind. Bits left over at the end are dropped.
      out += static_cast<char>((buffer >> (bits - 8)) & 0xff);
      bits -= 8;
    }
  }
  return out;
}

class SecondFactor : public ServiceTest {
protected:
  // Enrols through the website as a person would: reads the key shown on the page.
  std::string enrol(const std::string& email, const std::string& password) {
    create_account(email, password);
    WebClient web(port_);
    web_login(web, email, password);
    // One csrf token serves all three posts below.
    std::string csrf = web.form_token("/account");
    auto page = web.post_form("/account/mfa/start", {{"csrf", csrf}});
    EXPECT_TRUE(page);
    EXPECT_NE(page->body.find("<svg"), std::string::npos);
    std::smatch m;
    std::regex secret_text(R"(<p class="secret">([A-Z2-7 ]+)</p>)");
    EXPECT_TRUE(std::regex_search(page->body, m, secret_text));
    std::string secret = decode_base32(m[1].str());
    // 20 bytes are 160 bits, or 32 characters at five bits each.
    EXPECT_EQ(secret.size(), 20u);
    // A wrong code must leave the pending key in place, because the right code for that same key
    // is accepted next.
    auto wrong = web.post_form("/account/mfa/confirm", {{"csrf", csrf}, {"code", "000000"}});
    EXPECT_EQ(wrong->status, 400);
    // Integer division gives the step number: second 59 is in step 1, second 60 in step 2.
    std::string code = totp::code_at_step(secret, clock_.now_seconds() / 30);
    auto done = web.post_form("/account/mfa/confirm", {{"csrf", csrf}, {"code", code}});
    EXPECT_EQ(done->status, 200);
    EXPECT_NE(done->body.find("Two-step verification is on."), std::string::npos);
    return secret;
  }
  // The offset counts whole steps, not seconds: at second 95 the step is 3, so -1 gives the code
  // of step 2.
  std::string code_now(const std::string& secret, int64_t step_offset = 0) {
    return totp::code_at_step(secret, clock_.now_seconds() / 30 + step_offset);
  }
};

TEST_F(SecondFactor, SecretIsStoredSealedNotInTheClear) {
  std::string secret = enrol("sealed@example.com", "right password");
  auto user = ctx_->users.find_by_email("sealed@example.com");
  // Stops the test before the pointers below are dereferenced without a value.
  ASSERT_TRUE(user && user->totp_sealed);
  EXPECT_EQ(user->totp_sealed->find(secret), std::string::npos);
  // Confirming moves the key out of its pending place, so nothing may remain there.
  EXPECT_FALSE(user->totp_pending_sealed);
}

TEST_F(SecondFactor, PasswordThenCodeSignsIn) {
  std::string secret = enrol("mfa@example.com", "right password");
  clock_.advance(30);  // the enrolment used this step's code
  auto [status, body] = login("mfa@example.com", "right password");
  ASSERT_EQ(status, 200);
  EXPECT_TRUE(body["mfaRequired"].get<bool>());
  // The status is 200 although nobody is signed in yet, so a client has to look at mfaRequired and
  // not at the status alone.
  EXPECT_FALSE(body.contains("token"));
  std::string mfa_token = body["mfaToken"];

  // One wrong code does not end the challenge: the same mfaToken succeeds right after.
  auto wrong = post_json("/api/auth/desktop/mfa", {{"mfaToken", mfa_token}, {"code", "123456"}});
  EXPECT_EQ(wrong.first, 401);
  EXPECT_EQ(wrong.second["message"], "Invalid code.");

  auto right = post_json("/api/auth/desktop/mfa", {{"mfaToken", mfa_token}, {"code", code_now(secret)}});
  ASSERT_EQ(right.first, 200) << right.second.dump();
  EXPECT_EQ(right.second["user"]["mfaEnabled"], true);
  EXPECT_EQ(get_json("/api/auth/me", right.second["token"]).first, 200);

  // The challenge was used up with the sign-in.
  auto again = post_json("/api/auth/desktop/mfa", {{"mfaToken", mfa_token}, {"code", code_now(secret)}});
  EXPECT_EQ(again.first, 401);
  // The code was spent as well, yet the answer speaks of the sign-in and not of an invalid code,
  // which shows that the challenge itself is gone.
  EXPECT_EQ(again.second["message"], "This sign-in has expired. Please sign in again.");
}

TEST_F(SecondFactor, ACodeCannotBeUsedTwice) {
  std::string secret = enrol("replay@example.com", "right password");
  clock_.advance(30);
  std::string code = code_now(secret);
  auto first = login("replay@example.com", "right password").second["mfaToken"].get<std::string>();
  ASSERT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", first}, {"code", code}}).first, 200);
  // A new challenge in the same time step, so the refusal that follows can only come from the code
  // having been used.
  auto second = login("replay@example.com", "right password").second["mfaToken"].get<std::string>();
  EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", second}, {"code", code}}).first, 401);
  clock_.advance(30);
  // The refused code did not end this challenge; the next step's code completes it.
  EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", second}, {"code", code_now(secret)}}).first, 200);
}

TEST_F(SecondFactor, TooManyWrongCodesEndTheChallenge) {
  enrol("guess@example.com", "right password");
  std::string token = login("guess@example.com", "right password").second["mfaToken"];
  // All attempts up to the limit are told the code is invalid. The one after it finds no challenge
  // left.
  for (int i = 0; i < config_.code_attempts_per_challenge; ++i)
    EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", token}, {"code", "000000"}}).second["message"], "Invalid code.");
  EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", token}, {"code", "000000"}}).second["message"],
            "This sign-in has expired. Please sign in again.");
}

TEST_F(SecondFactor, ChallengeExpires) {
  std::string secret = enrol("late@example.com", "right password");
  std::string token = login("late@example.com", "right password").second["mfaToken"];
  clock_.advance(config_.mfa_challenge_seconds + 1);
  // The code is current, so only the age of the challenge can cause the refusal.
  auto result = post_json("/api/auth/desktop/mfa", {{"mfaToken", token}, {"code", code_now(secret)}});
  EXPECT_EQ(result.first, 401);
  EXPECT_EQ(result.second["message"], "This sign-in has expired. Please sign in again.");
}

TEST_F(SecondFactor, CodesOneStepAwayAreAcceptedTwoAreNot) {
  std::string secret = enrol("drift@example.com", "right password");
  // Three steps forward. If enrolment used step 10, it is now step 13 and the code one step back
  // belongs to step 12, still unused. After only 30 seconds it would be the enrolment's own code
  // and be refused as a repeat.
  clock_.advance(90);
  std::string token = login("drift@example.com", "right password").second["mfaToken"];
  // The code that must fail goes first, because a success would use up the challenge.
  EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", token}, {"code", code_now(secret, 2)}}).first, 401);
  EXPECT_EQ(post_json("/api/auth/desktop/mfa", {{"mfaToken", token}, {"code", code_now(secret, -1)}}).first, 200);
}

TEST_F(SecondFactor, WebsiteSignInAsksForTheCodeToo) {
  std::string secret = enrol("web@example.com", "right password");
  clock_.advance(30);
  WebClient web(port_);
  auto step1 = web.post_form("/login", {{"csrf", web.form_token("/login")}, {"email", "web@example.com"},
                                        {"password", "right password"}});
  ASSERT_EQ(step1->status, 200);
  // The password alone must not set the session cookie; it appears after the code.
  EXPECT_TRUE(web.cookie("ql_session").empty());
  std::smatch m;
  ASSERT_TRUE(std::regex_search(step1->body, m, std::regex(R"(name="mfaToken" value="([^"]+)\")")));
  // The csrf token comes from a different page's form and is still accepted, so it is not tied to
  // one form.
  auto step2 = web.post_form("/login/code", {{"csrf", web.form_token("/reset-password")}, {"mfaToken", m[1].str()},
                                             {"code", code_now(secret)}});
  EXPECT_EQ(step2->status, 303);
  EXPECT_FALSE(web.cookie("ql_session").empty());
}

}  // namespace
}  // namespace quillet::testing
