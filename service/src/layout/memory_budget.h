#pragma once
// An allocator for the PDF library that refuses to go past a budget, so that a document
// built to exhaust memory fails with the library's own memory error instead of the process.
#include <mupdf/fitz.h>

#include <cstddef>

namespace quillet::layout {

// The allocator counts into one budget per process; the layout command builds one context.
fz_alloc_context budgeted_allocator(size_t budget_bytes);

}  // namespace quillet::layout
