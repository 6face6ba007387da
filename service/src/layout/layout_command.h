#pragma once
// `quillet-service layout IN.pdf OUT.json`: the edit layout built in a process of its own,
// started by the conversion workers with the converters' limits, so that a PDF that crashes
// or exhausts the PDF library ends this process and not the service.
#include <string>
#include <vector>

#include "layout/edit_layout.h"

namespace quillet::layout {

// Exit codes of the command, read back by the service.
enum LayoutExit : int {
  kLayoutOk = 0,
  kLayoutUsage = 2,
  kLayoutNeedsPassword = 3,
  kLayoutDamaged = 4,
  kLayoutTooManyWords = 5,
  kLayoutTooLarge = 6,
  kLayoutOutOfMemory = 7,
  kLayoutWriteFailed = 8,
};

bool is_layout_command(const std::vector<std::string>& args);
int run_layout_command(const std::vector<std::string>& args);

}  // namespace quillet::layout
