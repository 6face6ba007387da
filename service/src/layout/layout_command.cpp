#include "layout/layout_command.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace quillet::layout {
namespace {

// Three quarters of the address-space limit the process was started with leave room for the
// program itself and the answer's buffers; without a limit, 1 GB.
size_t library_budget() {
  struct rlimit lim {};
  if (::getrlimit(RLIMIT_AS, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY)
    return std::max<size_t>(size_t{64} << 20, static_cast<size_t>(lim.rlim_cur) / 4 * 3 - (size_t{64} << 20));
  return size_t{1024} << 20;
}

int exit_code(LayoutStatus status) {
  switch (status) {
    case LayoutStatus::Ok: return kLayoutOk;
    case LayoutStatus::NeedsPassword: return kLayoutNeedsPassword;
    case LayoutStatus::Damaged: return kLayoutDamaged;
    case LayoutStatus::TooManyWordsOnPage: return kLayoutTooManyWords;
    case LayoutStatus::AnswerTooLarge: return kLayoutTooLarge;
    case LayoutStatus::OutOfMemory: return kLayoutOutOfMemory;
    case LayoutStatus::WriteFailed: return kLayoutWriteFailed;
  }
  return kLayoutDamaged;
}

}  // namespace

bool is_layout_command(const std::vector<std::string>& args) { return !args.empty() && args[0] == "layout"; }

int run_layout_command(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::cerr << "Usage: quillet-service layout IN.pdf OUT.json\n";
    return kLayoutUsage;
  }
  LayoutLimits limits;
  limits.memory_bytes = library_budget();
  LayoutStatus status = write_edit_layout(args[1], args[2], limits);
  // A layout cut short is no layout: nothing half-written is left behind.
  if (status != LayoutStatus::Ok) std::remove(args[2].c_str());
  return exit_code(status);
}

}  // namespace quillet::layout
