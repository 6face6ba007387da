#pragma once
// The edit layout of a PDF: for every page its width and its words (text, box in points from
// the top-left of the page as displayed, size, colour, font), and the fonts those words use,
// with their programs where the file carries a usable one. Written as JSON into a file, page
// by page, so that a long document never sits in memory whole.
#include <cstddef>
#include <string>

namespace quillet::layout {

struct LayoutLimits {
  size_t memory_bytes = size_t{1024} << 20;      // what the PDF library may allocate
  size_t max_words_per_page = 50000;             // far beyond any readable page
  size_t max_answer_bytes = size_t{256} << 20;   // the JSON answer
  size_t max_font_program_bytes = size_t{16} << 20;  // larger programs are not offered to the app
};

enum class LayoutStatus { Ok, NeedsPassword, Damaged, TooManyWordsOnPage, AnswerTooLarge, OutOfMemory, WriteFailed };

LayoutStatus write_edit_layout(const std::string& pdf_path, const std::string& json_path, const LayoutLimits& limits);

}  // namespace quillet::layout
