/*
 * Turns one input file into one output file by running external programs and mapping how they
 * ended to a sentence for the user. run_conversion picks the path by input type and job name:
 * LibreOffice, page pictures, OCR, the edit layout or plain text extraction, with Excel built from
 * the extracted text. Programs write into the work folder, and a result reaches the output path
 * only after its checks. Cancellation travels as a flag beside an empty error, so callers must
 * test it before reading an empty error as success.
 */
#include "jobs/converters.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "jobs/xlsx_writer.h"
#include "layout/layout_command.h"
#include "jobs/zip_archive.h"

namespace quillet::jobs {
namespace {

namespace fs = std::filesystem;

// run_conversion compares these names again, so a new row needs a branch there too; a PDF kind
// without one falls through to text extraction. The picture kinds give a zip because they make one
// image per page.
const ConversionKind kKinds[] = {
    {"pdf-to-word", "docx", InputKind::Pdf, true},
    {"pdf-to-excel", "xlsx", InputKind::Pdf, true},
    {"pdf-to-powerpoint", "pptx", InputKind::Pdf, true},
    {"pdf-to-text", "txt", InputKind::Pdf, true},
    {"pdf-to-jpg", "zip", InputKind::Pdf, true},
    {"pdf-to-png", "zip", InputKind::Pdf, true},
    {"ocr-pdf", "pdf", InputKind::Pdf, true},
    {"office-to-pdf", "pdf", InputKind::Office, false},
    {"page-texts", "txt", InputKind::Pdf, false},
    {"edit-layout", "json", InputKind::Pdf, false},
};

const char* kEncryptedPdf = "This PDF is password-protected. Remove its password with Unlock PDF first.";
const char* kNoText = "This PDF has no text to extract. Make it searchable with OCR first.";

std::string damaged_text(const ConversionKind& kind) {
  return kind.input == InputKind::Office ? "The file could not be converted. It may be damaged or protected by a password."
                                         : "The PDF could not be converted. It may be damaged.";
}

// A timeout and a failed start have causes outside the file, so they are tested first; what
// remains is put down to the input.
std::string failure_text(const ConversionKind& kind, const ProcessResult& r, const ConverterSettings&) {
  if (r.timed_out) return "The conversion took too long and was stopped.";
  if (!r.started) return "The converter could not be started on the service.";
  return damaged_text(kind);
}

// The type is tested first, so the size is not asked of a missing path. A zero-byte file counts as
// no result.
bool non_empty_file(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0;
}

// A rename replaces an existing target in one step but cannot cross file systems, so the work
// folder and the output must share one.
bool move_file(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

// The flush comes before the stream is tested, so a write error still held in the buffer, such as
// a full disk, turns into false.
bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  return static_cast<bool>(out);
}

// Spaces, tabs, line breaks and form feeds are 0x20 or below and do not count. The unsigned type
// matters: UTF-8 bytes from 0x80 up would be negative as signed char and be missed.
bool has_visible_text(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20; });
}

// A form feed ends a page, and blank pages in the middle keep their place: "A\f\fB" gives "A", ""
// and "B". The rest after the last form feed is added only if it has visible text, so "A\fB\f"
// gives two pages, not three.
std::vector<std::string> split_pages(const std::string& text) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
    pages.push_back(text.substr(start, ff - start));
  if (start < text.size() && has_visible_text(text.substr(start))) pages.push_back(text.substr(start));
  return pages;
}

// qpdf answers 0 when the file cannot be opened without a password.
bool needs_password(const std::string& input, const std::string& work_dir, const ConverterSettings& s) {
  // The check gets at most 60 seconds of the job's limit: 300 becomes 60, while 20 stays 20. An
  // exit code other than 0 lets the conversion go on.
  ProcessLimits quick = s.limits;
  quick.seconds = std::min(quick.seconds, 60);
  return run_process({"qpdf", "--requires-password", input}, work_dir, quick, s.cancel).exit_code == 0;
}

// Serves Office to PDF as well as PDF to Word and PowerPoint. The target is an extension,
// optionally followed by a colon and the export filter's name; filter_args can force how the input
// is imported.
ConversionOutcome libreoffice(const ConversionKind& kind, const std::vector<std::string>& filter_args,
                              const std::string& target, const std::string& input, const std::string& work_dir,
                              const std::string& output, const ConverterSettings& s) {
  const std::string out_dir = work_dir + "/out";
  fs::create_directories(out_dir);
  // A private profile per job: concurrent instances never share (or lock) one.
  std::vector<std::string> argv = {"soffice", "-env:UserInstallation=file://" + work_dir + "/profile", "--headless",
                                   "--norestore", "--nolockcheck", "--nodefault", "--nologo"};
  argv.insert(argv.end(), filter_args.begin(), filter_args.end());
  argv.insert(argv.end(), {"--convert-to", target, "--outdir", out_dir, input});
  ProcessResult r = run_process(argv, work_dir, s.limits, s.cancel);
  // Tested before the exit status, as a program ended by a cancel would otherwise be reported as a
  // damaged file.
  if (r.cancelled) return {"", true};
  std::string produced;
  // soffice names its output after the input, so the result is found by listing the folder, which
  // holds nothing else.
  for (const auto& e : fs::directory_iterator(out_dir)) produced = e.path().string();
  // A clean exit is not enough, since soffice can end normally without having written a file.
  if (!r.ok() || produced.empty() || !non_empty_file(produced)) return {failure_text(kind, r, s)};
  if (!move_file(produced, output)) return {"The result could not be stored. Please try again."};
  return {};
}

// Fills text only on success. With layout set, pdftotext keeps columns apart by spacing, which the
// Excel path relies on to find its cells.
ConversionOutcome extract_text(const ConversionKind& kind, bool layout, const std::string& input,
                               const std::string& work_dir, std::string& text, const ConverterSettings& s) {
  const std::string out = work_dir + "/text.txt";
  std::vector<std::string> argv = {"pdftotext", "-enc", "UTF-8"};
  if (layout) argv.push_back("-layout");
  argv.insert(argv.end(), {input, out});
  ProcessResult r = run_process(argv, work_dir, s.limits, s.cancel);
  if (r.cancelled) return {"", true};
  if (!r.ok()) return {failure_text(kind, r, s)};
  text = read_text_file(out);
  return {};
}

ConversionOutcome page_pictures(const ConversionKind& kind, bool jpeg, const std::string& input,
                                const std::string& work_dir, const std::string& output, const ConverterSettings& s) {
  const std::string dir = work_dir + "/pages";
  fs::create_directories(dir);
  // At 150 dots per inch a page of 8.5 by 11 inches becomes 1275 by 1650 pixels.
  ProcessResult r =
      run_process({"pdftoppm", "-r", "150", jpeg ? "-jpeg" : "-png", input, dir + "/page"}, work_dir, s.limits, s.cancel);
  if (r.cancelled) return {"", true};
  if (!r.ok()) return {failure_text(kind, r, s)};
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  if (names.empty()) return {damaged_text(kind)};
  // Directory listings come in no fixed order. With twelve pages the names run from page-01 to
  // page-12, so sorting them as text gives page order.
  std::sort(names.begin(), names.end());  // pdftoppm pads page numbers to one width
  std::vector<ZipEntry> entries;
  // The pictures are all held in memory together, and then the archive too, so memory use grows
  // with the page count.
  for (const auto& name : names) entries.push_back({name, read_text_file(dir + "/" + name)});
  if (!write_file(output, make_zip(entries))) return {"The result could not be stored. Please try again."};
  return {};
}

ConversionOutcome ocr(const ConversionKind& kind, const std::string& input, const std::string& work_dir,
                      const std::string& output, const ConverterSettings& s) {
  const std::string out = work_dir + "/ocr.pdf";
  // Pages that already carry text are left as they are; plain PDF output skips the
  // archival conversion, which is slow and changes more than the text layer.
  ProcessResult r = run_process({"ocrmypdf", "--skip-text", "--jobs", "1", "--output-type", "pdf", "--optimize", "0",
                                 "-l", s.ocr_languages, "--quiet", input, out},
                                work_dir, s.limits, s.cancel);
  if (r.cancelled) return {"", true};
  // ocrmypdf exits with 8 for an encrypted PDF. The earlier password check lets through files that
  // open without a password but are still encrypted, so the case has to be handled here as well.
  if (r.exit_code == 8) return {kEncryptedPdf};
  if (!r.ok() || !non_empty_file(out)) return {failure_text(kind, r, s)};
  if (!move_file(out, output)) return {"The result could not be stored. Please try again."};
  return {};
}

// Timeout and failed start come first because the exit code describes the file only when the
// program ran to its end. The codes are shared with the layout command through its header, so both
// sides must change together.
std::string layout_failure(const ProcessResult& r) {
  if (r.timed_out) return "Reading the text took too long and was stopped.";
  if (!r.started) return "The text reader could not be started on the service.";
  switch (r.exit_code) {
    case layout::kLayoutNeedsPassword: return kEncryptedPdf;
    case layout::kLayoutTooManyWords: return "A page of this PDF holds too many words to edit (more than 50,000).";
    case layout::kLayoutTooLarge: return "This PDF holds too much text to edit at once. Split it into smaller parts first.";
    case layout::kLayoutOutOfMemory: return "This PDF needs more memory than the service allows for reading its text.";
    case layout::kLayoutWriteFailed: return "The result could not be stored. Please try again.";
    default: return "This PDF could not be read. It may be damaged.";
  }
}

// The service's own `layout` command reads the PDF with MuPDF, fenced in like any converter.
ConversionOutcome edit_layout(const std::string& input, const std::string& work_dir, const std::string& output,
                              const ConverterSettings& s) {
  if (s.layout_program.empty()) return {"The text reader could not be started on the service."};
  const std::string out = work_dir + "/layout.json";
  ProcessResult r = run_process({s.layout_program, "layout", input, out}, work_dir, s.limits, s.cancel);
  if (r.cancelled) return {"", true};
  if (!r.ok() || !non_empty_file(out)) return {layout_failure(r)};
  if (!move_file(out, output)) return {"The result could not be stored. Please try again."};
  return {};
}

}  // namespace

// The match is exact and case-sensitive. The copy returned stays valid because its strings are
// literals.
std::optional<ConversionKind> find_conversion(const std::string& name) {
  for (const auto& k : kKinds)
    if (name == k.name) return k;
  return std::nullopt;
}

// Expects lower case without the dot: "docx" matches, ".docx" and "DOCX" do not.
bool is_office_extension(const std::string& ext) {
  static const char* known[] = {"docx", "xlsx", "pptx", "doc", "xls", "ppt", "odt", "ods", "odp", "rtf"};
  return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return ext == k; });
}

std::string mime_type_for(const std::string& ext) {
  if (ext == "pdf") return "application/pdf";
  if (ext == "docx") return "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
  if (ext == "xlsx") return "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
  if (ext == "pptx") return "application/vnd.openxmlformats-officedocument.presentationml.presentation";
  if (ext == "txt") return "text/plain; charset=utf-8";
  if (ext == "json") return "application/json";
  if (ext == "zip") return "application/zip";
  return "application/octet-stream";
}

// A file that cannot be opened reads as an empty string, so callers that care must check
// beforehand. Binary mode keeps the bytes unchanged.
std::string read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Order matters here: Office input leaves before the PDF-only password check, and the names
// without a branch of their own end in the text path below.
ConversionOutcome run_conversion(const ConversionKind& kind, const std::string& input, const std::string& work_dir,
                                 const std::string& output, const ConverterSettings& s) {
  const std::string name = kind.name;
  if (kind.input == InputKind::Office)
    return libreoffice(kind, {}, "pdf", input, work_dir, output, s);
  // Goes ahead of the qpdf check because the layout command reports a password through its own
  // exit code.
  if (name == "edit-layout") return edit_layout(input, work_dir, output, s);
  if (needs_password(input, work_dir, s)) return {kEncryptedPdf};
  // needs_password returns only yes or no, so a cancel during that check is picked up here, before
  // a long converter starts.
  if (s.cancel && s.cancel->load()) return {"", true};
  if (name == "pdf-to-word")
    return libreoffice(kind, {"--infilter=writer_pdf_import"}, "docx:MS Word 2007 XML", input, work_dir, output, s);
  if (name == "pdf-to-powerpoint")
    return libreoffice(kind, {"--infilter=impress_pdf_import"}, "pptx:Impress MS PowerPoint 2007 XML", input, work_dir,
                       output, s);
  if (name == "pdf-to-jpg" || name == "pdf-to-png") return page_pictures(kind, name == "pdf-to-jpg", input, work_dir, output, s);
  if (name == "ocr-pdf") return ocr(kind, input, work_dir, output, s);

  std::string text;
  // Reached by pdf-to-excel, pdf-to-text and page-texts; of these, Excel alone asks for the layout
  // spacing.
  ConversionOutcome extracted = extract_text(kind, name == "pdf-to-excel", input, work_dir, text, s);
  if (!extracted.error.empty() || extracted.cancelled) return extracted;
  // Ask reads an empty result as "no text" itself, with its own sentence.
  if (!has_visible_text(text) && name != "page-texts") return {kNoText};
  std::string bytes = text;
  if (name == "pdf-to-excel") {
    std::vector<SheetRows> sheets;
    // One sheet per page: the text "A\fB\f" makes two sheets. The other kinds store the extracted
    // text as it is.
    for (const auto& page : split_pages(text)) sheets.push_back(rows_from_layout_text(page));
    bytes = make_xlsx(sheets);
  }
  if (!write_file(output, bytes)) return {"The result could not be stored. Please try again."};
  return {};
}

}  // namespace quillet::jobs
