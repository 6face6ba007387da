// Generated on every build by cmake/BuildStamp.cmake; do not edit.
#include "product_info.h"

namespace quillet::build {
const char* const kCommitId = "5a7385a";
const char* const kBuildDate = "2026-12-17";
}  // namespace quillet::build
