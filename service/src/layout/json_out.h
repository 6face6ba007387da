#pragma once
// A JSON file written in pieces, counting its bytes so that the writer can stop at a limit.
#include <cstdio>
#include <string>
#include <string_view>

namespace quillet::layout {

class JsonOut {
public:
  explicit JsonOut(const std::string& path);
  ~JsonOut();
  JsonOut(const JsonOut&) = delete;
  JsonOut& operator=(const JsonOut&) = delete;

  bool ok() const { return file_ != nullptr && !failed_; }
  size_t bytes() const { return bytes_; }
  void raw(std::string_view text);
  void string(std::string_view utf8);
  // Rounded to hundredths, without trailing zeros.
  void number(double value);
  // Flushes and closes; false when anything could not be written.
  bool finish();

private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  size_t bytes_ = 0;
};

}  // namespace quillet::layout
