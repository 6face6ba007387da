#pragma once
// Small real documents made in the test: PDFs with text, a scanned page (a picture of
// text), a password-protected PDF, a .docx written by LibreOffice, a zip bomb; and the
// command-line tools that read results back.
#include <string>
#include <vector>

namespace quillet::testing {

// A PDF of these objects, numbered from 1 in order (the first is the catalog), with its
// cross-reference table.
std::string assemble_pdf(const std::vector<std::string>& objects);
// A stream object with the given dictionary entries and data.
std::string stream_object(const std::string& dict, const std::string& data);
// One page per entry, each line drawn in Helvetica from the top; a tab starts a new column.
std::string text_pdf(const std::vector<std::vector<std::string>>& pages, int font_size = 12);
// The page rendered to a 150-dpi grey picture, in a PDF with no text.
std::string scan_pdf(const std::string& dir, const std::vector<std::string>& lines);
std::string encrypted_pdf(const std::string& dir, const std::string& password);
std::string docx_from_text(const std::string& dir, const std::string& text);
// Declares 100 entries of 10 MB each in a few hundred KB.
std::string zip_bomb();

struct ToolRun {
  int exit_code = -1;
  std::string output;
};
// Runs a command-line tool (argument list, no shell) in `dir`.
ToolRun run_tool(const std::vector<std::string>& argv, const std::string& dir);
std::string write_temp(const std::string& dir, const std::string& name, const std::string& bytes);
std::string pdf_text(const std::string& dir, const std::string& pdf);
std::string zip_member(const std::string& dir, const std::string& zip, const std::string& member);
std::vector<std::string> zip_names(const std::string& dir, const std::string& zip);
// Processes whose current folder lies under `dir` (converters left behind).
int processes_inside(const std::string& dir);

}  // namespace quillet::testing
