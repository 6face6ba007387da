// The edit layout: words with their boxes, sizes, colours and fonts from documents made here,
// compared field by field; font programs offered only where the file carries a usable one;
// bad input answered with a sentence.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sodium.h>

#include "support/conversion_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

const char* kMonoBold = "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf";

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string from_base64(const std::string& text) {
  std::string out(text.size(), '\0');
  size_t len = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &len, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return "(not Base64)";
  out.resize(len);
  return out;
}

// Monospaced fonts: every character 600 units wide, so that word edges follow from the
// letter count.
std::string even_widths() {
  std::string w = "[";
  for (int c = 32; c <= 126; ++c) w += "600 ";
  return w + "]";
}

std::string page(const std::string& extra, int contents, const std::string& fonts) {
  return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] " + extra + " /Resources << /Font << " + fonts +
         " >> >> /Contents " + std::to_string(contents) + " 0 R >>";
}

// Page 1: an embedded TrueType font (subset-tagged name) and a standard font the file does
// not carry, both monospaced, with a font change inside a run of letters. Page 2: turned a quarter clockwise.
// Page 3: a Type 3 font whose glyphs are drawings.
std::string known_words_pdf(const std::string& font_program) {
  const std::string widths = " /FirstChar 32 /LastChar 126 /Widths " + even_widths();
  std::string page1 =
      "BT /F1 20 Tf 0.2 0.4 0.6 rg 72 700 Td (Retype these words) Tj ET\n"
      "BT /F2 10 Tf 0 0 0 rg 72 600 Td (Invoice 2024) Tj ET\n"
      "BT /F1 12 Tf 1 0 0 rg 72 500 Td (Total) Tj /F2 12 Tf (EUR) Tj ET\n";
  std::string page2 = "BT /F2 12 Tf 72 700 Td (Hello) Tj ET\n";
  std::string page3 = "BT /F3 24 Tf 72 700 Td (ABBA) Tj ET\n";
  std::string glyph = "500 0 0 0 500 1000 d1 0 0 500 1000 re f";
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 5 0 R 7 0 R] /Count 3 >>",
      page("", 4, "/F1 9 0 R /F2 10 0 R"),
      stream_object("", page1),
      page("/Rotate 90", 6, "/F2 10 0 R"),
      stream_object("", page2),
      page("", 8, "/F3 13 0 R"),
      stream_object("", page3),
      "<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+LiberationMono-Bold /Encoding /WinAnsiEncoding" + widths +
          " /FontDescriptor 11 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Oblique /Encoding /WinAnsiEncoding" + widths + " >>",
      "<< /Type /FontDescriptor /FontName /ABCDEF+LiberationMono-Bold /Flags 33 /FontBBox [-200 -300 1200 1000] "
      "/ItalicAngle 0 /Ascent 891 /Descent -216 /CapHeight 700 /StemV 80 /FontFile2 12 0 R >>",
      stream_object("/Length1 " + std::to_string(font_program.size()), font_program),
      "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 500 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
      "/CharProcs << /A 14 0 R /B 14 0 R >> /Encoding << /Type /Encoding /Differences [65 /A /B] >> "
      "/FirstChar 65 /LastChar 66 /Widths [500 500] /Resources << >> >>",
      stream_object("", glyph),
  };
  return assemble_pdf(objects);
}

// One page of text in one embedded TrueType font named "Embedded".
std::string embedded_font_pdf(const std::string& font_program) {
  return assemble_pdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                       page("", 4, "/F1 5 0 R"), stream_object("", "BT /F1 12 Tf 72 700 Td (Hi there) Tj ET"),
                       "<< /Type /Font /Subtype /TrueType /BaseFont /Embedded /Encoding /WinAnsiEncoding "
                       "/FontDescriptor 6 0 R >>",
                       "<< /Type /FontDescriptor /FontName /Embedded /Flags 32 /FontBBox [-200 -300 1200 1000] "
                       "/ItalicAngle 0 /Ascent 891 /Descent -216 /CapHeight 700 /StemV 80 /FontFile2 7 0 R >>",
                       stream_object("/Length1 " + std::to_string(font_program.size()), font_program)});
}

// The program with every character map relabelled as a Macintosh one, as in subsets that
// carry no Unicode map: its glyphs cannot be reached by the characters the app types.
std::string without_unicode_cmap(std::string font) {
  auto u16 = [&](size_t at) { return (uint8_t(font[at]) << 8) | uint8_t(font[at + 1]); };
  auto u32 = [&](size_t at) { return (uint32_t(u16(at)) << 16) | u16(at + 2); };
  for (int i = 0, tables = u16(4); i < tables; ++i) {
    size_t rec = 12 + size_t(i) * 16;
    if (font.compare(rec, 4, "cmap") != 0) continue;
    size_t cmap = u32(rec + 8);
    for (int k = 0, n = u16(cmap + 2); k < n; ++k) {
      size_t sub = cmap + 4 + size_t(k) * 8;
      font[sub] = 0, font[sub + 1] = 1, font[sub + 2] = 0, font[sub + 3] = 0;
    }
  }
  return font;
}

// One page holding `count` one-letter words.
std::string crowded_pdf(size_t count) {
  // Lines of 300 words, one point apart, so that every word lies on the page.
  std::string content = "BT /F1 1 Tf 1 TL 10 780 Td\n";
  for (size_t done = 0; done < count; done += 300) {
    std::string line;
    for (size_t i = done; i < std::min(count, done + 300); ++i) line += "a ";
    content += "(" + line + ") '\n";
  }
  content += "ET";
  return assemble_pdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                       page("", 4, "/F1 5 0 R"), stream_object("", content),
                       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"});
}

class EditLayout : public ConversionTest {
protected:
  void configure(Config& c) override {
    ConversionTest::configure(c);
    c.layout_program = QUILLET_SERVICE_BINARY;
  }
  httplib::Result layout_of(const std::string& pdf, const std::string& token) {
    return post_file("/api/convert/edit-layout", token, "report.pdf", pdf);
  }
};

struct ExpectedWord {
  size_t page;
  std::string text;
  double x0, x1;
  double baseline;  // from the top of the page as displayed
  double size;
  std::string color;
  std::string font;
};

TEST_F(EditLayout, KnownWordsComeBackWithTheirBoxesSizesColoursAndFonts) {
  if (!fs::exists(kMonoBold)) GTEST_SKIP() << "fonts-liberation2 is not installed";
  const std::string program = read_file(kMonoBold);
  auto r = layout_of(known_words_pdf(program), alice_);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200) << r->body;
  EXPECT_EQ(r->get_header_value("Content-Type"), "application/json");
  json layout = json::parse(r->body);
  ASSERT_EQ(layout["pages"].size(), 3u);
  EXPECT_EQ(layout["pages"][0]["width"], 612);
  EXPECT_EQ(layout["pages"][1]["width"], 792);  // turned a quarter: the displayed width

  // Letters are 600 units wide (the Type 3 ones 500): a word of n letters at size s is
  // n × 0.6 × s points wide.
  const ExpectedWord expected[] = {
      {0, "Retype", 72, 144, 92, 20, "#336699", "LiberationMono-Bold"},
      {0, "these", 156, 216, 92, 20, "#336699", "LiberationMono-Bold"},
      {0, "words", 228, 288, 92, 20, "#336699", "LiberationMono-Bold"},
      {0, "Invoice", 72, 114, 192, 10, "#000000", "Courier-Oblique"},
      {0, "2024", 120, 144, 192, 10, "#000000", "Courier-Oblique"},
      {0, "Total", 72, 108, 292, 12, "#ff0000", "LiberationMono-Bold"},  // the font changes mid-run
      {0, "EUR", 108, 129.6, 292, 12, "#ff0000", "Courier-Oblique"},
      {2, "ABBA", 72, 120, 92, 24, "#000000", ""},
  };
  std::vector<size_t> seen(3, 0);
  for (const auto& e : expected) {
    SCOPED_TRACE(e.text);
    const json& words = layout["pages"][e.page]["words"];
    ASSERT_LT(seen[e.page], words.size());
    const json& w = words[seen[e.page]++];
    EXPECT_EQ(w["text"], e.text);
    // The embedded program's advance is 1229/2048 of an em, a hair over 0.6.
    EXPECT_NEAR(w["x0"].get<double>(), e.x0, 0.05);
    EXPECT_NEAR(w["x1"].get<double>(), e.x1, 0.05);
    // The box holds the glyphs: from well above the baseline to at or below it.
    EXPECT_LE(w["top"].get<double>(), e.baseline - 0.6 * e.size);
    EXPECT_GE(w["top"].get<double>(), e.baseline - 1.3 * e.size);
    EXPECT_GE(w["bottom"].get<double>(), e.baseline);
    EXPECT_LE(w["bottom"].get<double>(), e.baseline + 0.5 * e.size);
    EXPECT_NEAR(w["size"].get<double>(), e.size, 0.01);
    EXPECT_EQ(w["color"], e.color);
    if (!e.font.empty()) {
      EXPECT_EQ(w["font"], e.font);
    }
    ASSERT_TRUE(layout["fonts"].contains(w["font"].get<std::string>()));
  }
  for (size_t p : {0, 2}) EXPECT_EQ(layout["pages"][p]["words"].size(), seen[p]);

  const json& mono = layout["fonts"]["LiberationMono-Bold"];
  EXPECT_TRUE(mono["loadable"]);
  EXPECT_EQ(from_base64(mono["data"]), program);  // the file's own program, byte for byte
  EXPECT_TRUE(mono["bold"]);
  EXPECT_FALSE(mono["italic"]);
  EXPECT_EQ(mono["substitute"], "\"LiberationMono\", \"Courier New\", Courier, \"Liberation Mono\", monospace");

  const json& oblique = layout["fonts"]["Courier-Oblique"];  // named but not carried
  EXPECT_FALSE(oblique["loadable"]);
  EXPECT_FALSE(oblique.contains("data"));
  EXPECT_FALSE(oblique["bold"]);
  EXPECT_TRUE(oblique["italic"]);
  EXPECT_EQ(oblique["substitute"], "\"Courier New\", Courier, \"Liberation Mono\", monospace");

  const json& type3 = layout["fonts"][layout["pages"][2]["words"][0]["font"].get<std::string>()];
  EXPECT_FALSE(type3["loadable"]);
  EXPECT_FALSE(type3.contains("data"));
}

TEST_F(EditLayout, OnlyAProgramTheAppCanUseIsOffered) {
  if (!fs::exists(kMonoBold)) GTEST_SKIP() << "fonts-liberation2 is not installed";
  const std::string program = read_file(kMonoBold);
  struct Case {
    const char* what;
    std::string program;
    bool loadable;
  };
  const Case cases[] = {
      {"a TrueType program with a Unicode map", program, true},
      {"a TrueType program with only a Macintosh map", without_unicode_cmap(program), false},
      {"a program cut short (the reader falls back to its own font)", program.substr(0, 2000), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = layout_of(embedded_font_pdf(c.program), alice_);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    json layout = json::parse(r->body);
    ASSERT_EQ(layout["pages"][0]["words"].size(), 2u);
    EXPECT_EQ(layout["pages"][0]["words"][1]["text"], "there");
    const json& font = layout["fonts"][layout["pages"][0]["words"][0]["font"].get<std::string>()];
    EXPECT_EQ(font["loadable"], c.loadable);
    EXPECT_EQ(font.contains("data"), c.loadable);
    if (c.loadable) {
      EXPECT_EQ(from_base64(font["data"]), c.program);
    }
  }
}

TEST_F(EditLayout, RotatedPageBoxesAreMeasuredOnThePageAsDisplayed) {
  if (!fs::exists(kMonoBold)) GTEST_SKIP() << "fonts-liberation2 is not installed";
  auto r = layout_of(known_words_pdf(read_file(kMonoBold)), alice_);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->status, 200) << r->body;
  const json words = json::parse(r->body)["pages"][1]["words"];
  ASSERT_EQ(words.size(), 1u);
  // Written at (72, 700) on a 612 × 792 page turned clockwise: the text runs down the page,
  // 72 points from its top, with its baseline 700 points from the left, glyphs to the right.
  EXPECT_EQ(words[0]["text"], "Hello");
  EXPECT_NEAR(words[0]["top"].get<double>(), 72, 0.02);
  EXPECT_NEAR(words[0]["bottom"].get<double>(), 72 + 5 * 7.2, 0.02);
  EXPECT_LE(words[0]["x0"].get<double>(), 700);
  EXPECT_GE(words[0]["x1"].get<double>(), 700 + 0.6 * 12);
  EXPECT_LE(words[0]["x1"].get<double>(), 700 + 1.3 * 12);
}

TEST_F(EditLayout, BadInputIsAnsweredWithASentenceAndLeavesNothingBehind) {
  std::string locked = encrypted_pdf(scratch_.path(), "open sesame");
  struct Case {
    const char* what;
    std::string pdf;
    std::string token;
    int status;
    std::string message;  // empty: not checked
  };
  const Case cases[] = {
      {"no session", text_pdf({{"Words"}}), "", 401, ""},
      {"unknown token", text_pdf({{"Words"}}), "not-a-token", 401, ""},
      {"not a PDF", "Hello, I am plain text.", alice_, 400, "Only PDF files can be converted here."},
      {"damaged", "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 9 0 R >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n",
       alice_, 422, "This PDF could not be read. It may be damaged."},
      {"password-protected", locked, alice_, 422,
       "This PDF is password-protected. Remove its password with Unlock PDF first."},
      {"a page of 60,000 words", crowded_pdf(60000), alice_, 422,
       "A page of this PDF holds too many words to edit (more than 50,000)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = layout_of(c.pdf, c.token);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status);
    if (!c.message.empty()) {
      EXPECT_EQ(parse_body(r)["message"], c.message);
    }
  }
  // Still answering, and nothing of any call is kept.
  auto ok = layout_of(text_pdf({{"Still here"}}), alice_);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  EXPECT_EQ(json::parse(ok->body)["pages"][0]["words"][1]["text"], "here");
  EXPECT_EQ(job_rows(), 0);
  EXPECT_TRUE(fs::is_empty(config_.data_dir + "/jobs"));
  EXPECT_TRUE(fs::is_empty(config_.data_dir + "/work"));
}

}  // namespace
}  // namespace quillet::testing

namespace quillet::testing {
namespace {

// A layout process that dies of a signal, as it would on a PDF that crashes the reader.
class CrashingLayout : public EditLayout {
protected:
  void configure(Config& c) override {
    EditLayout::configure(c);
    const std::string script = scratch_.path() + "/crashing-layout";
    std::ofstream(script) << "#!/bin/sh\nkill -SEGV $$\n";
    fs::permissions(script, fs::perms::owner_all);
    c.layout_program = script;
  }
};

TEST_F(CrashingLayout, ACrashFailsTheCallWithASentenceAndTheServiceKeepsAnswering) {
  auto r = layout_of(text_pdf({{"Crash me"}}), alice_);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 422);
  EXPECT_EQ(parse_body(r)["message"], "This PDF could not be read. It may be damaged.");
  auto me = get_json("/api/auth/me", alice_);
  EXPECT_EQ(me.first, 200);
  EXPECT_EQ(job_rows(), 0);
}

}  // namespace
}  // namespace quillet::testing
