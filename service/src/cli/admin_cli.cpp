/*
 * Carries out the administrator's user commands and reports by exit status: 0 for done, 1 for
 * refused or failed, 2 for wrong usage. run_admin_command chooses by subcommand and argument
 * count, and whatever fits no branch falls through to the usage text. Results go to out and
 * messages about failures to err.
 */
#include "cli/admin_cli.h"

#include <termios.h>
#include <unistd.h>

#include <ctime>
#include <iostream>

#include "core/text.h"

namespace quillet::cli {
namespace {

std::string iso_date(int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%d %H:%M", &tm);
  return out;
}

// isatty looks at the process's own standard input, so the answer counts only when the caller's
// stream really is std::cin.
bool stdin_is_terminal(std::istream& in) { return &in == &std::cin && ::isatty(STDIN_FILENO); }

int add_user(ServiceContext& ctx, const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  std::string name;
  // Options are read in pairs after the email at index 2; the last --name wins, and one without a
  // value is passed over.
  for (size_t i = 3; i + 1 < args.size(); i += 2)
    if (args[i] == "--name") name = args[i + 1];
  std::string password = read_password(in, out, stdin_is_terminal(in));
  SignupResult result = ctx.accounts.sign_up(args[2], name, password, "");
  if (!result.user) {
    err << result.error << "\n";
    return 1;
  }
  out << "Added " << result.user->email << ".\n";
  return 0;
}

int list_users(ServiceContext& ctx, std::ostream& out) {
  for (const auto& u : ctx.users.list()) {
    out << u.email << "\t" << (u.disabled ? "disabled" : "active") << "\t"
        << (u.totp_sealed ? "two-step on" : "two-step off") << "\t" << iso_date(u.created_at)
        << (u.name.empty() ? "" : "\t" + u.name) << "\n";
  }
  return 0;
}

int reset_password(ServiceContext& ctx, const std::string& email, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  // The lookup uses the normalized address, while the message below shows it as typed.
  auto user = ctx.users.find_by_email(text::normalize_email(email));
  if (!user) {
    err << "No account has the email " << email << ".\n";
    return 1;
  }
  // An empty result means success; otherwise it is the sentence to print.
  std::string error = ctx.accounts.set_password(user->id, read_password(in, out, stdin_is_terminal(in)));
  if (!error.empty()) {
    err << error << "\n";
    return 1;
  }
  out << "Changed the password of " << user->email << " and signed out its sessions.\n";
  return 0;
}

}  // namespace

bool is_admin_command(const std::vector<std::string>& args) { return !args.empty() && args[0] == "user"; }

std::string read_password(std::istream& in, std::ostream& out, bool from_terminal) {
  termios saved{};
  if (from_terminal) {
    out << "Password: " << std::flush;
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    // Only ECHO is cleared, so the terminal still delivers whole lines and backspace still works.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  std::getline(in, line);
  if (from_terminal) {
    // Without this the shell would stay without echo after the command ends.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The user's Enter was not echoed either, so the line break is written here.
    out << "\n";
  }
  // getline leaves the carriage return of a CRLF line in place, and it would become part of the
  // password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

int run_admin_command(ServiceContext& ctx, const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err) {
  const std::string sub = args.size() > 1 ? args[1] : "";
  try {
    if (sub == "list" && args.size() == 2) return list_users(ctx, out);
    if (sub == "add" && args.size() >= 3) return add_user(ctx, args, in, out, err);
    // One branch serves both words; the flag passed on is true for disable.
    if ((sub == "disable" || sub == "enable") && args.size() == 3) {
      if (!ctx.accounts.set_disabled(args[2], sub == "disable")) {
        err << "No account has the email " << args[2] << ".\n";
        return 1;
      }
      out << (sub == "disable" ? "Disabled " : "Enabled ") << text::normalize_email(args[2])
          << (sub == "disable" ? " and signed out its sessions.\n" : ".\n");
      return 0;
    }
    if (sub == "reset-password" && args.size() == 3) return reset_password(ctx, args[2], in, out, err);
  } catch (const std::exception& e) {
    err << e.what() << "\n";
    return 1;
  }
  err << "Usage: quillet-service user add EMAIL [--name NAME] | user list | user disable EMAIL | user enable EMAIL | "
         "user reset-password EMAIL\n";
  return 2;
}

}  // namespace quillet::cli
