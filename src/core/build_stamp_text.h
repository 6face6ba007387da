#pragma once
#include <string>
#include <string_view>

namespace quillet::core {

// "v1.2.8 · abc1234 (2026-12-16)": version, commit id and build date of this executable.
std::string build_stamp_text(std::string_view version, std::string_view commit_id, std::string_view build_date);

// The stamp of the running executable, from the product constants and the generated
// build_stamp.cpp linked into it.
std::string current_build_stamp_text();

}  // namespace quillet::core
