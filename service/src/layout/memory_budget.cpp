/*
 * Gives the PDF library allocation functions that share one running total and return null once a
 * request would pass the limit. Each block stores its size ahead of the pointer handed out, which
 * lets free and realloc correct the total.
 */
#include "layout/memory_budget.h"

#include <cstdlib>
#include <cstring>

namespace quillet::layout {
namespace {

// Each block carries its size in a header aligned like malloc's own result.
constexpr size_t kHeader = alignof(std::max_align_t);

struct Budget {
  size_t limit = 0;
  size_t used = 0;
};
Budget g_budget;

size_t& size_of(void* block) { return *static_cast<size_t*>(block); }

void* budget_malloc(void*, size_t size) {
  // Subtracting avoids the overflow that used + size could have: with limit 100 and used 90, a
  // request for 11 is refused.
  if (size > g_budget.limit - g_budget.used || size > SIZE_MAX - kHeader) return nullptr;
  void* block = std::malloc(size + kHeader);
  if (!block) return nullptr;
  size_of(block) = size;
  g_budget.used += size;
  return static_cast<char*>(block) + kHeader;
}

void budget_free(void*, void* ptr) {
  if (!ptr) return;
  void* block = static_cast<char*>(ptr) - kHeader;
  g_budget.used -= size_of(block);
  std::free(block);
}

void* budget_realloc(void* user, void* ptr, size_t size) {
  if (!ptr) return budget_malloc(user, size);
  if (size == 0) {
    budget_free(user, ptr);
    return nullptr;
  }
  void* block = static_cast<char*>(ptr) - kHeader;
  size_t old = size_of(block);
  // Only growth is charged: going from 40 to 100 bytes needs 60 left.
  if (size > old && (size - old > g_budget.limit - g_budget.used || size > SIZE_MAX - kHeader)) return nullptr;
  void* grown = std::realloc(block, size + kHeader);
  // The old block stays valid and counted.
  if (!grown) return nullptr;
  size_of(grown) = size;
  g_budget.used = g_budget.used - old + size;
  return static_cast<char*>(grown) + kHeader;
}

}  // namespace

fz_alloc_context budgeted_allocator(size_t budget_bytes) {
  g_budget = Budget{budget_bytes, 0};
  return fz_alloc_context{nullptr, budget_malloc, budget_realloc, budget_free};
}

}  // namespace quillet::layout
