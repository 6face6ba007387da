#pragma once
// One-line log records on standard error. Callers never pass tokens, passwords, codes or
// file contents here; request logging records the path without its query.
#include <string_view>

namespace quillet::log {

void info(std::string_view message);
void warn(std::string_view message);
void set_quiet(bool quiet);  // tests silence routine request lines

}  // namespace quillet::log
