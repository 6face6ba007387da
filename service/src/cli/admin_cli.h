#pragma once
// The administrator's commands, run against the same data folder as the service:
//   user add EMAIL [--name NAME]   (password from standard input)
//   user list
//   user disable EMAIL | user enable EMAIL
//   user reset-password EMAIL      (new password from standard input)
#include <iosfwd>
#include <string>
#include <vector>

#include "http/service_context.h"

namespace quillet::cli {

bool is_admin_command(const std::vector<std::string>& args);
int run_admin_command(ServiceContext& ctx, const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err);
// One line from the input, asked for without echo when the input is a terminal.
std::string read_password(std::istream& in, std::ostream& out, bool from_terminal);

}  // namespace quillet::cli
