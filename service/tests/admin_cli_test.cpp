// The administrator's commands, run as the real binary against the data folder of a
// running service.
#include "support/child_service.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

// Runs the commands in a child process pointed at the fixture's own data folder, so that command
// line and running service work on the same accounts.
class AdminCli : public ServiceTest {
protected:
  CommandResult run(const std::vector<std::string>& args, const std::string& input = "") {
    return run_service_command(args, {{"QUILLET_DATA_DIR", config_.data_dir}, {"QUILLET_PASSWORD_HASHING", "minimum"}},
                               input);
  }
};

// Follows one account through its life, checking after each command that the service sees the
// change without a restart.
TEST_F(AdminCli, AddListDisableAndResetAgainstTheRunningService) {
  // The password goes in on standard input with a newline; the login below passes without it, so
  // the newline is not part of the password. The mixed-case address comes back in lower case.
  auto added = run({"user", "add", "Admin@Example.com", "--name", "Ada Admin"}, "cli password\n");
  ASSERT_EQ(added.exit_code, 0) << added.err;
  EXPECT_EQ(added.out, "Added admin@example.com.\n");
  EXPECT_EQ(added.out.find("cli password"), std::string::npos);
  std::string token = login_token("admin@example.com", "cli password");

  auto listed = run({"user", "list"});
  ASSERT_EQ(listed.exit_code, 0);
  EXPECT_NE(listed.out.find("admin@example.com\tactive\ttwo-step off"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("Ada Admin"), std::string::npos);

  ASSERT_EQ(run({"user", "disable", "admin@example.com"}).exit_code, 0);
  // Disabling affects both the token issued earlier, now 401, and a fresh login, which gets 403
  // although the password is right.
  EXPECT_EQ(get_json("/api/auth/me", token).first, 401);
  EXPECT_EQ(login("admin@example.com", "cli password").first, 403);
  EXPECT_NE(run({"user", "list"}).out.find("admin@example.com\tdisabled"), std::string::npos);
  ASSERT_EQ(run({"user", "enable", "admin@example.com"}).exit_code, 0);

  // A live token is needed here to show that the reset ends existing sessions as well as replacing
  // the password.
  token = login_token("admin@example.com", "cli password");
  auto reset = run({"user", "reset-password", "admin@example.com"}, "fresh password\n");
  ASSERT_EQ(reset.exit_code, 0) << reset.err;
  EXPECT_EQ(get_json("/api/auth/me", token).first, 401);
  EXPECT_EQ(login("admin@example.com", "cli password").first, 401);
  EXPECT_EQ(login("admin@example.com", "fresh password").first, 200);
}

TEST_F(AdminCli, MistakesAreReportedWithASentence) {
  // Exit code 1 stands for a well-formed command that was refused, 2 for one the program does not
  // know.
  struct Case { std::vector<std::string> args; std::string input; int code; std::string message; } cases[] = {
      {{"user", "add", "bad-email"}, "long enough\n", 1, "Enter a valid email address."},
      {{"user", "add", "short@example.com"}, "short\n", 1, "at least 8 characters"},
      {{"user", "disable", "none@example.com"}, "", 1, "No account has the email none@example.com."},
      {{"user", "reset-password", "none@example.com"}, "long enough\n", 1, "No account"},
      {{"user", "frobnicate"}, "", 2, "Usage:"},
  };
  for (const auto& c : cases) {
    auto result = run(c.args, c.input);
    // On a mismatch, args[1] names the subcommand of the failing row.
    EXPECT_EQ(result.exit_code, c.code) << c.args[1];
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  ASSERT_EQ(run({"user", "add", "dup@example.com"}, "long enough\n").exit_code, 0);
  // The same address in other letter case counts as a duplicate.
  EXPECT_NE(run({"user", "add", "DUP@example.com"}, "long enough\n").err.find("already exists"), std::string::npos);
}

}  // namespace
}  // namespace quillet::testing
