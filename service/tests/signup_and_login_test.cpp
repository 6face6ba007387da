// Sign-up on the website and password sign-in from the desktop.
#include <chrono>

#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Creates accounts through the website form and signs in to them through the desktop API, so both
// sides have to agree on e-mail, name and password. Refusals are checked by status and by wording,
// including that they do not reveal which addresses have an account. Most tests run on the
// fixture's ordinary settings; SignupClosed turns sign-up off and LoginTiming selects costlier
// password hashing, both by overriding configure. Tests that need an existing account call
// create_account first, while the others sign up through the form.
class SignupAndLogin : public ServiceTest {};

TEST_F(SignupAndLogin, WebsiteSignUpCreatesAnAccountTheAppCanSignInTo) {
  WebClient web(port_);
  std::string csrf = web.form_token("/signup");
  ASSERT_FALSE(csrf.empty());
  // The address has spaces around it and capitals inside; the account page and the login below
  // show it trimmed and in lower case.
  auto result = web.post_form("/signup", {{"csrf", csrf}, {"name", "Ada Lovelace"}, {"email", " Ada@Example.COM "},
                                          {"password", "correct horse"}});
  ASSERT_TRUE(result);
  // Success is a redirect, which the client does not follow, so its status and Location can be
  // checked. The visitor is signed in already: /account opens without a login.
  EXPECT_EQ(result->status, 303);
  EXPECT_EQ(result->get_header_value("Location"), "/account?welcome=1");
  std::string session_cookie;
  // A response may carry several Set-Cookie headers, so all of them are walked and the one that
  // starts with the session's name is kept.
  for (auto [it, end] = result->headers.equal_range("Set-Cookie"); it != end; ++it)
    if (it->second.rfind("ql_session=", 0) == 0) session_cookie = it->second;
  // HttpOnly keeps the cookie away from page scripts, and SameSite=Lax keeps it off form posts
  // coming from other sites.
  EXPECT_NE(session_cookie.find("HttpOnly"), std::string::npos);
  EXPECT_NE(session_cookie.find("SameSite=Lax"), std::string::npos);
  auto account = web.get("/account");
  ASSERT_TRUE(account);
  EXPECT_NE(account->body.find("ada@example.com"), std::string::npos);

  auto [status, body] = login("ada@example.com", "correct horse");
  ASSERT_EQ(status, 200) << body.dump();
  EXPECT_EQ(body["token"].get<std::string>().size(), 43u);
  EXPECT_EQ(body["user"]["email"], "ada@example.com");
  EXPECT_EQ(body["user"]["name"], "Ada Lovelace");
  // The field may be missing or false; both mean that no code is asked for.
  EXPECT_FALSE(body.contains("mfaRequired") && body["mfaRequired"].get<bool>());
}

TEST_F(SignupAndLogin, SignUpRefusesBadFieldsAndTakenEmails) {
  create_account("taken@example.com", "long enough");
  WebClient web(port_);
  // The last two messages are fragments, because the page is searched for them and not compared
  // whole. The taken address differs from the existing one only in its capitals, so it must be
  // compared in normalised form.
  struct Case { std::string email, password, message; } cases[] = {
      {"not-an-email", "long enough", "Enter a valid email address."},
      {"new@example.com", "short", "at least 8 characters"},
      {"TAKEN@example.com", "long enough", "already exists"},
  };
  for (const auto& c : cases) {
    auto result = web.post_form("/signup", {{"csrf", web.form_token("/signup")}, {"email", c.email}, {"password", c.password}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400);
    EXPECT_NE(result->body.find(c.message), std::string::npos) << c.email;
  }
}

TEST_F(SignupAndLogin, WrongPasswordAndUnknownEmailGetTheSameAnswer) {
  create_account("known@example.com", "right password");
  auto wrong = login("known@example.com", "wrong password");
  auto unknown = login("nobody@example.com", "wrong password");
  EXPECT_EQ(wrong.first, 401);
  EXPECT_EQ(unknown.first, wrong.first);
  // Whole bodies are compared, so any added field or changed word that tells the two cases apart
  // fails the test.
  EXPECT_EQ(unknown.second, wrong.second);
  EXPECT_EQ(wrong.second["message"], "Incorrect email or password.");
  EXPECT_FALSE(wrong.second.contains("token"));
}

TEST_F(SignupAndLogin, EmailIsMatchedWhateverItsCaseAndSpaces) {
  create_account("mixed@example.com", "right password");
  EXPECT_EQ(login("  MIXED@Example.com ", "right password").first, 200);
}

TEST_F(SignupAndLogin, DisabledAccountCannotSignIn) {
  create_account("gone@example.com", "right password");
  ASSERT_TRUE(ctx_->accounts.set_disabled("gone@example.com", true));
  auto [status, body] = login("gone@example.com", "right password");
  EXPECT_EQ(status, 403);
  EXPECT_EQ(body["message"], "This account is disabled.");
  // The disabled state is told only to someone who knows the password; a wrong one gets the usual
  // 401.
  EXPECT_EQ(login("gone@example.com", "wrong password").first, 401);
}

TEST_F(SignupAndLogin, SqlMetacharactersInEveryFieldAreJustText) {
  // Each value carries quotes and a comment mark that would end a string in SQL text. The address
  // keeps an @ and a domain so that it still passes the check for a valid e-mail.
  const std::string email = "o'brien\"--;@example.com";
  const std::string name = "Robert'); DROP TABLE users;--";
  const std::string password = "' OR '1'='1'; --";
  WebClient web(port_);
  auto result = web.post_form("/signup", {{"csrf", web.form_token("/signup")}, {"email", email}, {"name", name},
                                          {"password", password}});
  ASSERT_TRUE(result);
  ASSERT_EQ(result->status, 303) << result->body;
  auto [status, body] = login(email, password);
  ASSERT_EQ(status, 200) << body.dump();
  EXPECT_EQ(body["user"]["name"], name);
  EXPECT_EQ(body["user"]["email"], email);
  // Used as a password or as an address, a condition that is true in SQL must match nothing.
  EXPECT_EQ(login(email, "' OR 1=1 --").first, 401);
  EXPECT_EQ(login("' OR 1=1 --", password).first, 401);
  EXPECT_EQ(ctx_->users.list().size(), 1u);  // the table is still there, with its one row
  auto page = web.get("/account");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->body.find(name), std::string::npos);  // shown escaped, never as markup
  // Only the apostrophe changes in this name; the other characters need no escaping in HTML.
  EXPECT_NE(page->body.find("Robert&#39;); DROP TABLE users;--"), std::string::npos);
}

class SignupClosed : public ServiceTest {
  void configure(Config& c) override { c.signup_enabled = false; }
};

TEST_F(SignupClosed, SignUpPageAndFormAreRefused) {
  WebClient web(port_);
  auto page = web.get("/signup");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 403);
  EXPECT_NE(page->body.find("Sign-up is turned off"), std::string::npos);
  auto post = web.post_form("/signup", {{"csrf", "x"}, {"email", "a@b.co"}, {"password", "long enough"}});
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 403);
  // The form is posted directly, without going through the page, and still must not create an
  // account.
  EXPECT_TRUE(ctx_->users.list().empty());
}

// With the real password hashing, an unknown e-mail costs the same hashing work as a wrong
// password; without it, the answer would come many times faster and give the account away.
class LoginTiming : public ServiceTest {
  void configure(Config& c) override { c.password_hashing = PasswordHashing::Interactive; }
};

TEST_F(LoginTiming, UnknownEmailTakesAsLongAsAWrongPassword) {
  create_account("timed@example.com", "right password");
  // Returns the middle of three timings, so a single unusually slow or fast run does not decide
  // the result. The steady clock is used because it never jumps when the system time is set.
  auto median_ms = [&](const std::string& email) {
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
      auto start = std::chrono::steady_clock::now();
      EXPECT_EQ(login(email, "wrong password").first, 401);
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[1];
  };
  double wrong = median_ms("timed@example.com");
  double unknown = median_ms("unknown@example.com");
  // A loose lower bound that tolerates a busy machine: if a wrong password takes 80 ms, an unknown
  // address must take more than 40. Taking longer is not limited.
  EXPECT_GT(unknown, wrong * 0.5) << "unknown " << unknown << " ms, wrong " << wrong << " ms";
}

}  // namespace
}  // namespace quillet::testing
