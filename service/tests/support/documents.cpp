/*
 * Builds test documents, either byte by byte (PDF and zip structures) or by running external tools
 * on a generated source. The hand-built PDFs all go through one assembler, which works out the
 * byte offsets, so callers only need to keep object numbers and list order in step. The helpers
 * that read results back write the bytes to a file, run a tool and load what it produced. They use
 * fixed file names inside the given folder, so calls sharing a folder overwrite each other's files
 * and must not run at the same time.
 */
#include "support/documents.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "jobs/process_runner.h"
#include "jobs/zip_archive.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// Parentheses delimit a PDF string and a backslash escapes, so each gets a backslash in front:
// f(x) becomes f\(x\).
std::string pdf_escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

// Objects numbered from 1 in order; the cross-reference table is computed.
std::string assemble_pdf(const std::vector<std::string>& objects) {
  std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, because the table must point at its first byte. The
    // header above is 15 bytes long, so object 1 starts at offset 15.
    offsets.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  size_t xref = out.size();
  // The count includes the free entry 0: three objects give "0 4".
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t off : offsets) {
    char line[32];
    // A cross-reference entry must be exactly 20 bytes, hence the zero padding and the space
    // before the newline. Offset 15 becomes "0000000015 00000 n ".
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return out;
}

// The length covers the data alone; the newline before endstream is not part of it.
std::string stream_object(const std::string& dict, const std::string& data) {
  return "<< " + dict + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

std::string text_pdf(const std::vector<std::vector<std::string>>& pages, int font_size) {
  // 1 catalog, 2 pages, 3 font, then a page and its content for each page.
  std::vector<std::string> objects(3);
  std::string kids;
  for (size_t p = 0; p < pages.size(); ++p) {
    // Each page takes two numbers after the three fixed objects: page 0 gets 4 and its content 5,
    // page 1 gets 6 and 7. The two push_back calls below must keep this order.
    size_t page_obj = 4 + 2 * p;
    kids += std::to_string(page_obj) + " 0 R ";
    // Each line from the top; a tab moves to the next column, 160 points on.
    std::string content;
    for (size_t i = 0; i < pages[p].size(); ++i) {
      // PDF coordinates start at the bottom, so y falls with each line: at size 12 the lines sit
      // at 750, 734, 718. There is no page break; the line with index 47 would land at -2, off the
      // page.
      int y = 750 - static_cast<int>(i) * (font_size + 4);
      size_t start = 0, column = 0;
      for (;;) {
        size_t tab = pages[p][i].find('\t', start);
        // For "a\tb" the cells land at x 40 and x 200. Two tabs in a row leave a column empty but
        // still advance.
        std::string cell = pages[p][i].substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        content += "BT /F1 " + std::to_string(font_size) + " Tf " + std::to_string(40 + 160 * column) + " " +
                   std::to_string(y) + " Td (" + pdf_escape(cell) + ") Tj ET\n";
        if (tab == std::string::npos) break;
        start = tab + 1;
        ++column;
      }
    }
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> "
                      "/Contents " + std::to_string(page_obj + 1) + " 0 R >>");
    objects.push_back(stream_object("", content));
  }
  // The first three slots were reserved at the start, since the Kids list is complete only after
  // the loop.
  objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  objects[2] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
  return assemble_pdf(objects);
}

ToolRun run_tool(const std::vector<std::string>& argv, const std::string& dir) {
  jobs::ProcessLimits limits;
  limits.seconds = 120;
  // 4 GiB; size_t keeps the shift from overflowing an int.
  limits.memory_bytes = size_t{4096} << 20;
  auto r = jobs::run_process(argv, dir, limits);
  // -1 covers both a tool that did not start and one that ran out of time; its output is returned
  // either way.
  return {r.started && !r.timed_out ? r.exit_code : -1, r.output};
}

std::string write_temp(const std::string& dir, const std::string& name, const std::string& bytes) {
  std::string path = dir + "/" + name;
  // The temporary stream closes at the end of this statement, so the bytes are on file before a
  // tool opens it.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// A file that cannot be opened gives "", which is how a failed tool run shows up in the helpers
// that ignore its exit code.
static std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string scan_pdf(const std::string& dir, const std::vector<std::string>& lines) {
  std::string source = write_temp(dir, "scan-source.pdf", text_pdf({lines}, 28));
  // With -singlefile the output name gets no page number, so the picture is scan.pgm. At 150 dpi a
  // 612 by 792 point page becomes 1275 by 1650 pixels.
  run_tool({"pdftoppm", "-r", "150", "-gray", "-singlefile", source, dir + "/scan"}, dir);
  std::string pgm = read_file(dir + "/scan.pgm");
  // P5\n<w> <h>\n255\n<bytes>
  std::istringstream header(pgm);
  std::string magic;
  int w = 0, h = 0, max = 0;
  header >> magic >> w >> h >> max;
  // One whitespace byte separates the maximum value from the pixels. It is skipped by count,
  // because pixel bytes may look like whitespace themselves.
  size_t data_at = static_cast<size_t>(header.tellg()) + 1;
  std::string pixels = pgm.substr(data_at);
  // An image is drawn in a unit square; this matrix stretches it over the whole page.
  std::string content = "q 612 0 0 792 0 0 cm /Im1 Do Q";
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Im1 5 0 R >> >> /Contents 4 0 R >>",
      stream_object("", content),
      stream_object("/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " + std::to_string(h) +
                        " /ColorSpace /DeviceGray /BitsPerComponent 8",
                    pixels)};
  return assemble_pdf(objects);
}

std::string encrypted_pdf(const std::string& dir, const std::string& password) {
  std::string plain = write_temp(dir, "plain.pdf", text_pdf({{"A locked secret page."}}));
  run_tool({"qpdf", "--encrypt", password, password + "-owner", "256", "--", plain, dir + "/locked.pdf"}, dir);
  return read_file(dir + "/locked.pdf");
}

std::string docx_from_text(const std::string& dir, const std::string& text) {
  std::string source = write_temp(dir, "letter.txt", text);
  fs::create_directories(dir + "/docx");
  // A profile inside the test folder keeps this run apart from any other LibreOffice instance of
  // the same user.
  run_tool({"soffice", "-env:UserInstallation=file://" + dir + "/lo-profile", "--headless", "--norestore",
            "--convert-to", "docx:MS Word 2007 XML", "--outdir", dir + "/docx", source},
           dir);
  return read_file(dir + "/docx/letter.docx");
}

// Compresses 10 MiB of zeros once and stores the same packed bytes under 100 names, so the
// declared total is 1,048,576,000 bytes.
std::string zip_bomb() {
  std::string zeros(10 << 20, '\0');
  uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
  z_stream z{};
  // Negative window bits give raw deflate data without the zlib header and trailer, as zip entries
  // require.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  // The bound leaves enough room for a single deflate call with Z_FINISH to complete.
  std::string packed(deflateBound(&z, zeros.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(zeros.data());
  z.avail_in = static_cast<uInt>(zeros.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  // Zip numbers are little-endian; writing byte by byte gives that on any host. 0x04034b50 comes
  // out as 50 4b 03 04.
  auto put16 = [](std::string& o, uint32_t v) { o += char(v & 0xff); o += char((v >> 8) & 0xff); };
  auto put32 = [&](std::string& o, uint32_t v) { put16(o, v & 0xffff); put16(o, v >> 16); };
  std::string out, dir;
  const int entries = 100;
  for (int i = 0; i < entries; ++i) {
    std::string name = "word/part" + std::to_string(i) + ".xml";
    // Taken before the local header is written, because the entry's directory record must point at
    // that header. Those records gather in dir and follow after all entries.
    uint32_t offset = static_cast<uint32_t>(out.size());
    put32(out, 0x04034b50); put16(out, 20); put16(out, 0); put16(out, 8); put16(out, 0); put16(out, 0x21);
    put32(out, static_cast<uint32_t>(crc)); put32(out, static_cast<uint32_t>(packed.size()));
    put32(out, static_cast<uint32_t>(zeros.size())); put16(out, static_cast<uint32_t>(name.size())); put16(out, 0);
    out += name + packed;
    put32(dir, 0x02014b50); put16(dir, 20); put16(dir, 20); put16(dir, 0); put16(dir, 8); put16(dir, 0);
    put16(dir, 0x21); put32(dir, static_cast<uint32_t>(crc)); put32(dir, static_cast<uint32_t>(packed.size()));
    put32(dir, static_cast<uint32_t>(zeros.size())); put16(dir, static_cast<uint32_t>(name.size()));
    put16(dir, 0); put16(dir, 0); put16(dir, 0); put16(dir, 0); put32(dir, 0); put32(dir, offset);
    dir += name;
  }
  uint32_t dir_at = static_cast<uint32_t>(out.size());
  out += dir;
  put32(out, 0x06054b50); put16(out, 0); put16(out, 0); put16(out, entries); put16(out, entries);
  put32(out, static_cast<uint32_t>(dir.size())); put32(out, dir_at); put16(out, 0);
  return out;
}

std::string pdf_text(const std::string& dir, const std::string& pdf) {
  std::string path = write_temp(dir, "read.pdf", pdf);
  run_tool({"pdftotext", "-enc", "UTF-8", path, dir + "/read.txt"}, dir);
  return read_file(dir + "/read.txt");
}

std::string zip_member(const std::string& dir, const std::string& zip, const std::string& member) {
  std::string path = write_temp(dir, "read.zip", zip);
  // Removes an earlier extraction, so a member missing from this archive reads as "" and not as
  // old content.
  fs::remove_all(dir + "/unzipped");
  run_tool({"unzip", "-o", "-q", path, member, "-d", dir + "/unzipped"}, dir);
  return read_file(dir + "/unzipped/" + member);
}

std::vector<std::string> zip_names(const std::string& dir, const std::string& zip) {
  std::string path = write_temp(dir, "list.zip", zip);
  std::istringstream lines(run_tool({"unzip", "-Z1", path}, dir).output);
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

int processes_inside(const std::string& dir) {
  std::error_code ec;
  // Links in /proc hold resolved paths, so the prefix is resolved too. The final slash keeps
  // /tmp/a from matching /tmp/ab.
  std::string prefix = fs::weakly_canonical(dir, ec).string() + "/";
  int n = 0;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    auto cwd = fs::read_symlink(e.path() / "cwd", ec);
    // Entries that are not processes, or whose link cannot be read, set ec and are skipped.
    if (!ec && cwd.string().rfind(prefix, 0) == 0) ++n;
  }
  return n;
}

}  // namespace quillet::testing
