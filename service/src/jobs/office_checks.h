#pragma once
// Checks on an uploaded Office file before LibreOffice opens it: the right container,
// no password, and no archive that expands beyond reason (a zip bomb).
#include <cstdint>
#include <string>

namespace quillet::jobs {

inline constexpr uint64_t kMaxExpandedOfficeBytes = uint64_t{512} << 20;

// One sentence for the user when the file is refused; empty when it may be converted.
std::string check_office_file(const std::string& bytes, const std::string& ext);

}  // namespace quillet::jobs
