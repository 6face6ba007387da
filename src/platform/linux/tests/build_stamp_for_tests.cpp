// The executable's generated build stamp, stood in for in this test binary.
#include "product_info.h"

namespace quillet::build {
const char* const kCommitId = "0000000";
const char* const kBuildDate = "2000-01-01";
}  // namespace quillet::build
