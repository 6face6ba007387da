// The executable gets these from the generated build_stamp.cpp; tests pin known values.
namespace quillet::build {
extern const char* const kCommitId = "abc1234";
extern const char* const kBuildDate = "2026-12-16";
}  // namespace quillet::build
