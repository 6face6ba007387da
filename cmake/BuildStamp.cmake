# Writes build_stamp.cpp with the source tree's short commit id and today's date (UTC).
# Run on every build:  cmake -DSOURCE_DIR=<repo> -DOUTPUT=<file> -P BuildStamp.cmake
# The file is rewritten only when its text changes, so an unchanged stamp costs no relink.
if(NOT SOURCE_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "BuildStamp.cmake needs SOURCE_DIR and OUTPUT")
endif()

set(commit_id "0000000")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --verify --quiet HEAD
    OUTPUT_VARIABLE head
    RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(status EQUAL 0 AND head MATCHES "^[0-9a-f]+$")
    string(SUBSTRING "${head}" 0 7 commit_id)
  endif()
endif()

string(TIMESTAMP build_date "%Y-%m-%d" UTC)

set(text "// Generated on every build by cmake/BuildStamp.cmake; do not edit.
#include \"product_info.h\"

namespace quillet::build {
const char* const kCommitId = \"${commit_id}\";
const char* const kBuildDate = \"${build_date}\";
}  // namespace quillet::build
")

set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
