#pragma once
// A minimal Office Open XML workbook: one sheet per page, one row per line of text, cells
// as inline strings. Enough for Excel, LibreOffice and Numbers to open.
#include <string>
#include <vector>

namespace quillet::jobs {

using SheetRows = std::vector<std::vector<std::string>>;

std::string make_xlsx(const std::vector<SheetRows>& sheets);

// A page's text (as laid out by the text extractor) as rows: each line one row, split
// into cells where two or more spaces separate columns.
SheetRows rows_from_layout_text(const std::string& page_text);

}  // namespace quillet::jobs
