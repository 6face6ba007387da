// The reset link travels by real SMTP: the service binary, configured with a mail relay,
// hands the message to an SMTP server on a real socket, and the link in it works. Plain SMTP
// is allowed only to a relay on this machine; anywhere else the message waits for STARTTLS.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <regex>

#include "mail/mailer.h"
#include "support/child_service.h"
#include "support/service_fixture.h"
#include "support/smtp_sink.h"

namespace quillet::testing {
namespace {

// Checks which relay URLs count as local, then runs the service as a child process against an
// SmtpSink and follows a reset request from the web form to the received mail. The ResetMail tests
// depend on order: the sink opens first because its port goes into the environment, the account is
// added by a command using that same environment, and only then does the service start.
// ask_for_link plays the visitor, while the sink's recorded mails and commands show what was sent.
// A closed port and a non-loopback relay cover the cases where no mail arrives.
TEST(SmtpRelayIsLocal, OnlyLoopbackAddressesCount) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"smtp://127.0.0.1:2525", true},
      {"smtp://127.9.8.7", true},
      {"smtp://localhost:25", true},
      {"smtp://LOCALHOST", true},
      {"smtp://[::1]:25", true},
      {"smtp://mail.example.com:587", false},
      {"smtps://10.0.0.5:465", false},
      {"smtp://127.0.0.1.attacker.example", false},
      {"smtp://localhost.example", false},
      {"smtp://128.0.0.1", false},
      {"not a url", false},
  };
  for (const auto& [url, local] : cases) EXPECT_EQ(smtp_relay_is_local(url), local) << url;
}

class ResetMail : public ::testing::Test {
protected:
  // Port 0 lets the system pick a free port, which tests read back from service.port(). The data
  // directory lies under dir_, so the user command and the service work on the same accounts.
  std::map<std::string, std::string> env_for(const std::string& smtp_url) {
    return {{"QUILLET_DATA_DIR", dir_.path() + "/data"},
            {"QUILLET_LISTEN_PORT", "0"},
            {"QUILLET_PASSWORD_HASHING", "minimum"},
            {"QUILLET_SMTP_URL", smtp_url},
            {"QUILLET_MAIL_FROM", "no-reply@quillet.test"}};
  }
  void add_user(const std::map<std::string, std::string>& env, const std::string& email) {
    // A failed ASSERT_EQ leaves only this helper; the calling test still runs on.
    ASSERT_EQ(run_service_command({"user", "add", email}, env, "first password\n").exit_code, 0);
  }
  static void ask_for_link(int port, const std::string& email) {
    // The form is loaded and posted by the same client, so the csrf token belongs to the visitor
    // who sends it.
    WebClient web(port);
    auto page = web.post_form("/reset-password", {{"csrf", web.form_token("/reset-password")}, {"email", email}});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("If an account exists for"), std::string::npos);
  }
  TempDir dir_;
};

TEST_F(ResetMail, TheLinkIsMailedThroughTheRelayAndOpensTheResetForm) {
  SmtpSink relay;
  auto env = env_for("smtp://127.0.0.1:" + std::to_string(relay.port()));
  add_user(env, "mailed@example.com");
  ChildService service(env);
  ask_for_link(service.port(), "mailed@example.com");

  auto mails = relay.wait_for(1);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].from, "no-reply@quillet.test");
  EXPECT_EQ(mails[0].to, std::vector<std::string>{"mailed@example.com"});
  EXPECT_NE(mails[0].data.find("To: <mailed@example.com>"), std::string::npos);
  EXPECT_NE(mails[0].data.find("Subject: "), std::string::npos);
  std::smatch link;
  ASSERT_TRUE(std::regex_search(mails[0].data, link, std::regex(R"(http://[^/\s]+(/reset-password\?token=[A-Za-z0-9_-]+))")))
      << mails[0].data;

  WebClient browser(service.port());
  auto form = browser.get(link[1].str());
  ASSERT_TRUE(form);
  EXPECT_EQ(form->status, 200);
  EXPECT_NE(form->body.find("/reset-password/new"), std::string::npos);
}

TEST_F(ResetMail, AnUnreachableRelayLooksTheSameToTheVisitor) {
  // Declared outside the block because the number must outlive the sink, whose destruction at the
  // closing brace frees the port.
  int closed_port;
  {
    SmtpSink gone;  // a port that was just free: nothing listens there any more
    closed_port = gone.port();
  }
  auto env = env_for("smtp://127.0.0.1:" + std::to_string(closed_port));
  add_user(env, "unlucky@example.com");
  ChildService service(env);
  ask_for_link(service.port(), "unlucky@example.com");
  ask_for_link(service.port(), "unlucky@example.com");  // and the service goes on answering
}

// This machine's first non-loopback IPv4 address, or "" when it has none.
std::string outside_address() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return "";
  // A copy of the text, so it stays valid after the interface list is freed.
  std::string found;
  for (ifaddrs* a = list; a && found.empty(); a = a->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before its family is read.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET) continue;
    char text[INET_ADDRSTRLEN];
    auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
    if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) && std::string(text).rfind("127.", 0) != 0) found = text;
  }
  ::freeifaddrs(list);
  return found;
}

TEST_F(ResetMail, ARelayElsewhereWithoutStartTlsGetsNothing) {
  std::string address = outside_address();
  if (address.empty()) GTEST_SKIP() << "this machine has no address outside loopback";
  SmtpSink relay(address);
  auto env = env_for("smtp://" + address + ":" + std::to_string(relay.port()));
  add_user(env, "careful@example.com");
  ChildService service(env);
  ask_for_link(service.port(), "careful@example.com");

  EXPECT_TRUE(relay.wait_for(1, 3).empty());
  // An empty mailbox would also result if the service had never connected, so at least one command
  // must have arrived for the test to mean anything.
  ASSERT_FALSE(relay.commands().empty()) << "the service never reached the relay";
  for (const auto& command : relay.commands()) {
    // EHLO gives npos here and passes; a command that begins with MAIL gives 0 and fails.
    EXPECT_NE(command.rfind("MAIL", 0), 0u) << "the sender was named over plain SMTP";
    EXPECT_NE(command.rfind("DATA", 0), 0u) << "the message went out over plain SMTP";
  }
}

}  // namespace
}  // namespace quillet::testing
