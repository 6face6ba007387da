/*
 * Splits page text into rows and cells, and packs such tables into a spreadsheet file.
 * rows_from_layout_text handles the text of one page; make_xlsx takes a list of tables, writes
 * each as a worksheet part, adds the parts that tie them together and has make_zip store them all.
 * Sheet numbers run from 1 and must agree across the content types, the workbook, its
 * relationships and the part names, which is why one loop builds all four.
 */
#include "jobs/xlsx_writer.h"

#include "jobs/zip_archive.h"

namespace quillet::jobs {
namespace {

// Text for XML character data: markup escaped, and characters XML 1.0 forbids dropped.
std::string xml_text(const std::string& s) {
  std::string out;
  // Going byte by byte does not hurt UTF-8: the bytes of a multi-byte character are all 0x80 or
  // above and pass through unchanged.
  for (unsigned char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    else out += static_cast<char>(c);
  }
  return out;
}

// Column letters count in base 26 without a zero digit, hence the n - 1 in both places. Index 0
// gives A and 25 gives Z. Index 27 starts with n = 28, writes B (27 % 26 = 1), goes on with n = 1
// and puts A in front: AB.
std::string column_name(size_t index) {
  std::string name;
  for (size_t n = index + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  return name;
}

std::string sheet_xml(const SheetRows& rows) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  for (size_t r = 0; r < rows.size(); ++r) {
    // References count from 1, so the first cell of the third row is A3.
    std::string ref_row = std::to_string(r + 1);
    xml += "<row r=\"" + ref_row + "\">";
    for (size_t c = 0; c < rows[r].size(); ++c)
      xml += "<c r=\"" + column_name(c) + ref_row + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
             xml_text(rows[r][c]) + "</t></is></c>";
    xml += "</row>";
  }
  return xml + "</sheetData></worksheet>";
}

}  // namespace

std::string make_xlsx(const std::vector<SheetRows>& sheets_in) {
  std::vector<SheetRows> sheets = sheets_in;
  if (sheets.empty()) sheets.emplace_back();  // a workbook needs at least one sheet
  std::string types =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>";
  std::string workbook =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
  std::string workbook_rels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  std::vector<ZipEntry> entries;
  for (size_t i = 0; i < sheets.size(); ++i) {
    std::string n = std::to_string(i + 1);
    types += "<Override PartName=\"/xl/worksheets/sheet" + n +
             ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    workbook += "<sheet name=\"Page " + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
    workbook_rels += "<Relationship Id=\"rId" + n +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                     "Target=\"worksheets/sheet" + n + ".xml\"/>";
    entries.push_back({"xl/worksheets/sheet" + n + ".xml", sheet_xml(sheets[i])});
  }
  types += "</Types>";
  workbook += "</sheets></workbook>";
  workbook_rels += "</Relationships>";
  std::string root_rels =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"xl/workbook.xml\"/></Relationships>";
  // These parts go in front of the sheets but can only be added now, because the loop above was
  // still completing their text.
  entries.insert(entries.begin(), {{"[Content_Types].xml", types},
                                   {"_rels/.rels", root_rels},
                                   {"xl/workbook.xml", workbook},
                                   {"xl/_rels/workbook.xml.rels", workbook_rels}});
  return make_zip(entries);
}

SheetRows rows_from_layout_text(const std::string& page_text) {
  SheetRows rows;
  size_t start = 0;
  while (start <= page_text.size()) {
    size_t end = page_text.find('\n', start);
    // The last line may have no newline; its end is then the text's size, which also triggers the
    // break at the bottom. A text that ends in a newline gives one more, empty line, which yields
    // no row.
    if (end == std::string::npos) end = page_text.size();
    std::string line = page_text.substr(start, end - start);
    start = end + 1;
    std::vector<std::string> cells;
    size_t i = 0;
    // "Item name   12 kg" gives the cells "Item name" and "12 kg". Cells are numbered by their
    // order in the line, not by their position on the page.
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\r')) ++i;
      if (i >= line.size()) break;
      // The character at `i` is neither a space nor a return, so `j` moves at least one step and
      // the loop always advances.
      size_t j = i;
      // A cell runs until two spaces in a row: a single space separates words of one cell.
      while (j < line.size() && !(line[j] == ' ' && j + 1 < line.size() && line[j + 1] == ' ') && line[j] != '\r') ++j;
      // A single space at the end of the line or before a return is still taken into the cell, so
      // it is trimmed here.
      std::string cell = line.substr(i, j - i);
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
      cells.push_back(cell);
      i = j;
    }
    // Blank lines are dropped, so sheet rows need not match line numbers in the text.
    if (!cells.empty()) rows.push_back(cells);
    if (end == page_text.size()) break;
  }
  return rows;
}

}  // namespace quillet::jobs
