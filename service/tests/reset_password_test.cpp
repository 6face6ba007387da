// Forgotten passwords through the website: the link goes by mail (or to the log when no
// mail server is configured), works once, and ends every session.
#include <regex>

#include "core/log.h"
#include "mail/mailer.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Takes a forgotten password from the request form through the mailed link to the new password,
// using the fixture's mailer and clock. request_link submits the form and returns the path found
// in the newest mail, which the tests then open, submit or let expire. Opening the form or having
// a password refused leaves the link usable; a successful change, a newer request or the passing
// of time ends it. LogMailer is tested apart from the service, through captured standard error.
class ResetPassword : public ServiceTest {
protected:
  std::string request_link(const std::string& email) {
    WebClient web(port_);
    auto result = web.post_form("/reset-password", {{"csrf", web.form_token("/reset-password")}, {"email", email}});
    EXPECT_EQ(result->status, 200);
    EXPECT_NE(result->body.find("If an account exists for"), std::string::npos);
    auto mails = mailer_->sent();
    // An empty result means no mail has been sent or the last one holds no link. The last mail of
    // the whole test is read, so checking that an address gets nothing needs a mailer that was
    // empty before.
    if (mails.empty()) return "";
    std::smatch m;
    std::regex link(R"(http://127\.0\.0\.1:\d+(/reset-password\?token=[A-Za-z0-9_-]+))");
    return std::regex_search(mails.back().body, m, link) ? m[1].str() : "";
  }
};

TEST_F(ResetPassword, LinkChangesThePasswordOnceAndSignsOutEverywhere) {
  create_account("forgot@example.com", "old password");
  std::string token = login_token("forgot@example.com", "old password");
  // The address is typed with capitals on purpose: the mail must still go to the address as the
  // account holds it.
  std::string link = request_link("Forgot@Example.com");
  ASSERT_FALSE(link.empty());
  EXPECT_EQ(mailer_->sent().back().to, "forgot@example.com");

  WebClient web(port_);
  auto form = web.get(link);
  ASSERT_EQ(form->status, 200);
  // Everything after the first equals sign is the token, which works because it is the link's sole
  // parameter: /reset-password?token=abc gives abc.
  std::string reset_token = link.substr(link.find('=') + 1);
  // Five characters are too few. The refusal must not use up the link, because the next post sends
  // the same token and has to succeed.
  auto short_one = web.post_form("/reset-password/new", {{"csrf", web.form_token(link)}, {"token", reset_token}, {"password", "short"}});
  EXPECT_EQ(short_one->status, 400);
  auto done = web.post_form("/reset-password/new", {{"csrf", web.form_token(link)}, {"token", reset_token},
                                                    {"password", "new password"}});
  EXPECT_EQ(done->status, 200);
  EXPECT_NE(done->body.find("Your password has been changed."), std::string::npos);
  EXPECT_EQ(login("forgot@example.com", "old password").first, 401);
  EXPECT_EQ(login("forgot@example.com", "new password").first, 200);
  // This session was opened before the reset, so it shows that the change signs out existing
  // sessions.
  EXPECT_EQ(get_json("/api/auth/me", token).first, 401);

  // The csrf token now comes from the request page, since the used link no longer opens a form.
  // The refusal is then about the spent reset token.
  auto again = web.post_form("/reset-password/new", {{"csrf", web.form_token("/reset-password")}, {"token", reset_token},
                                                     {"password", "third password"}});
  EXPECT_EQ(again->status, 400);
  EXPECT_EQ(web.get(link)->status, 400);
}

TEST_F(ResetPassword, UnknownEmailLooksTheSameAndSendsNothing) {
  EXPECT_EQ(request_link("nobody@example.com"), "");
  EXPECT_TRUE(mailer_->sent().empty());
}

TEST_F(ResetPassword, LinkExpiresAndOnlyTheNewestWorks) {
  create_account("twice@example.com", "old password");
  std::string first = request_link("twice@example.com");
  std::string second = request_link("twice@example.com");
  WebClient web(port_);
  // No time has passed, so the first link fails only because a second one was asked for.
  EXPECT_EQ(web.get(first)->status, 400);
  EXPECT_EQ(web.get(second)->status, 200);
  // One second beyond the lifetime. The same link opened just before, so age alone explains the
  // refusal.
  clock_.advance(config_.reset_link_seconds + 1);
  EXPECT_EQ(web.get(second)->status, 400);
}

TEST(LogMailer, WritesTheMessageToTheLogWhenNoMailServerIsConfigured) {
  log::set_quiet(true);  // routine lines off; the message is a warning and still written
  ::testing::internal::CaptureStderr();
  LogMailer().send("x@example.com", "Reset your Quillet password", "open http://h/reset-password?token=abc");
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("No mail server is configured"), std::string::npos);
  EXPECT_NE(err.find("http://h/reset-password?token=abc"), std::string::npos);
}

}  // namespace
}  // namespace quillet::testing
