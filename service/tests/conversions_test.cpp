// Real conversions of small documents made here, checked for their content.
#include <cstring>
#include <functional>

#include "support/conversion_fixture.h"

namespace quillet::testing {
namespace {

// The outer list holds pages and the inner ones their lines. The runs of four spaces matter: the
// spreadsheet check expects them to split a line into columns.
const std::vector<std::vector<std::string>> kTwoPages = {
    {"Lighthouse keeping report", "Region    Visitors    Lamps", "North    1200    4"},
    {"Second page about the harbour ferries."}};

class Conversions : public ConversionTest {};

TEST_F(Conversions, QueuedPdfConversionsCarryTheDocumentsContent) {
  struct Case {
    // Each entry pairs a job name with a check of its result. The checks return void because
    // ASSERT needs that; a failed ASSERT leaves only its own check, and the remaining conversions
    // still run.
    const char* job;
    std::function<void(const std::string& result, const std::string& dir)> check;
  };
  const Case cases[] = {
      {"pdf-to-text",
       [](const std::string& r, const std::string&) {
         EXPECT_NE(r.find("Lighthouse keeping report"), std::string::npos) << r;
         EXPECT_NE(r.find("harbour ferries"), std::string::npos) << r;
         EXPECT_NE(r.find('\f'), std::string::npos);  // pages stay apart
       }},
      {"pdf-to-excel",
       [](const std::string& r, const std::string& dir) {
         EXPECT_EQ(zip_names(dir, r).size(), 4u + 2u);  // the package's four parts and one sheet per page
         std::string first = zip_member(dir, r, "xl/worksheets/sheet1.xml");
         // The columns laid out with wide gaps land in cells of their own.
         EXPECT_NE(first.find(">Visitors</t>"), std::string::npos) << first;
         // The number is looked for as the full content of a text element, so "North    1200    4"
         // landing in a single cell would fail.
         EXPECT_NE(first.find(">1200</t>"), std::string::npos) << first;
         EXPECT_NE(zip_member(dir, r, "xl/worksheets/sheet2.xml").find("harbour ferries"), std::string::npos);
       }},
      {"pdf-to-png",
       [](const std::string& r, const std::string& dir) {
         auto names = zip_names(dir, r);
         ASSERT_EQ(names.size(), 2u);
         std::string png = zip_member(dir, r, names[0]);
         // Guards the reads of bytes 16 to 19, which hold the width with the highest byte first.
         // Here they are 0, 0, 4 and 251, and 4 * 256 + 251 = 1275. The uint8_t casts matter
         // because 251 would become -5 where char is signed.
         ASSERT_GT(png.size(), 24u);
         EXPECT_EQ(png.substr(1, 3), "PNG");
         // 612 points at 150 dpi.
         uint32_t width = (uint8_t(png[16]) << 24) | (uint8_t(png[17]) << 16) | (uint8_t(png[18]) << 8) | uint8_t(png[19]);
         // A point is 1/72 inch, so 612 points are 8.5 inches, and 8.5 * 150 = 1275 pixels.
         EXPECT_EQ(width, 1275u);
       }},
      {"pdf-to-jpg",
       [](const std::string& r, const std::string& dir) {
         auto names = zip_names(dir, r);
         ASSERT_EQ(names.size(), 2u);
         // Looks at the second entry, so the image of the later page is checked and not only the
         // first.
         EXPECT_EQ(zip_member(dir, r, names[1]).substr(0, 2), "\xFF\xD8");
       }},
  };
  std::string pdf = text_pdf(kTwoPages);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.job);
    // Every conversion starts from the same two-page PDF, so differences between results come from
    // the tool alone.
    c.check(convert(c.job, pdf), scratch_.path());
  }
}

TEST_F(Conversions, OfficeFileBecomesPdfAndTheSameKeyConvertsOnce) {
  std::string docx = docx_from_text(scratch_.path(), "Quillet harbour lighthouse inspection\nSecond line of the letter\n");
  ASSERT_GT(docx.size(), 0u) << "LibreOffice did not write the .docx";
  // The key is sent with both requests and marks the second as a repeat of the first.
  httplib::Headers key = {{"Idempotency-Key", "6f1c1f0e-office-run"}};
  const std::string type = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
  auto first = post_file("/api/convert/office-to-pdf", alice_, "letter.docx", docx, type, {}, key);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 200) << first->body;
  EXPECT_EQ(first->get_header_value("Content-Type"), "application/pdf");
  // Reads the text back out of the PDF, since a correct content type says nothing about whether
  // the letter's words survived.
  EXPECT_NE(pdf_text(scratch_.path(), first->body).find("Quillet harbour lighthouse inspection"), std::string::npos);

  auto again = post_file("/api/convert/office-to-pdf", alice_, "letter.docx", docx, type, {}, key);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  // The bodies must be identical byte for byte. A fresh conversion could differ in details such as
  // a creation time, so this points to the stored result being served again.
  EXPECT_EQ(again->body, first->body);
  EXPECT_EQ(job_rows(), 1);  // nothing converted the second time
}

TEST_F(Conversions, IdempotencyKeysBelongToOneUser) {
  std::string pdf = text_pdf({{"Keyed conversion text."}});
  httplib::Headers key = {{"Idempotency-Key", "same-key"}};
  std::string a1 = start_job("pdf-to-text", alice_, pdf, key);
  // Sent without waiting for the first job, so a repeated key gives back the existing id whether
  // or not that job has finished.
  std::string a2 = start_job("pdf-to-text", alice_, pdf, key);
  std::string b1 = start_job("pdf-to-text", bob_, pdf, key);
  EXPECT_EQ(a1, a2);
  // Keys are looked up per user. If they were shared, the second user would be handed the first
  // user's job.
  EXPECT_NE(a1, b1);
  EXPECT_EQ(wait_for_job(b1, bob_)["status"], "finished");
  // Same user, same key and same PDF, but another tool. Returning the earlier job would deliver
  // text where images were asked for, so the request is refused.
  auto other = post_file("/api/convert/jobs/pdf-to-jpg", alice_, "a.pdf", pdf, "application/pdf", {}, key);
  EXPECT_EQ(other->status, 422) << other->body;  // the key already names another conversion
}

TEST_F(Conversions, PdfBecomesWordDocumentWithItsWords) {
  std::string docx = convert("pdf-to-word", text_pdf({{"Quarterly lighthouse maintenance schedule"}}));
  std::string xml = zip_member(scratch_.path(), docx, "word/document.xml");
  // Looks for one word, because Word's XML may split a sentence across several elements. The
  // failure message is cut to 2,000 characters to stay readable.
  EXPECT_NE(xml.find("lighthouse"), std::string::npos) << xml.substr(0, 2000);
}

TEST_F(Conversions, OcrMakesTheWordsOfAScanFindable) {
  std::string scan = scan_pdf(scratch_.path(), {"QUILLET HARBOUR", "LIGHTHOUSE NUMBER SEVEN"});
  // Without this check the test could pass on a scan that already contained text, which would
  // prove nothing about the recognition.
  ASSERT_EQ(pdf_text(scratch_.path(), scan).find("HARBOUR"), std::string::npos);  // a picture, no text yet
  std::string searchable = convert("ocr-pdf", scan);
  std::string text = pdf_text(scratch_.path(), searchable);
  EXPECT_NE(text.find("HARBOUR"), std::string::npos) << text;
  EXPECT_NE(text.find("LIGHTHOUSE"), std::string::npos) << text;
}

TEST_F(Conversions, ProtectNeedsThePasswordAndUnlockRemovesIt) {
  std::string pdf = text_pdf({{"Private salary table."}});
  auto protect = post_file("/api/convert/protect", alice_, "pay.pdf", pdf, "application/pdf", {{"password", "tide 42", "", ""}});
  ASSERT_EQ(protect->status, 200) << protect->body;
  std::string locked = write_temp(scratch_.path(), "locked-result.pdf", protect->body);
  // The first check has to fail and the second to pass with the password. Together they show that
  // the file is locked and also intact, since a damaged file would fail both.
  EXPECT_NE(run_tool({"qpdf", "--check", locked}, scratch_.path()).exit_code, 0);
  EXPECT_EQ(run_tool({"qpdf", "--check", "--password=tide 42", locked}, scratch_.path()).exit_code, 0);
  // AESv3 is the PDF name for encryption with 256-bit AES keys, so a fall back to an older,
  // shorter method would fail here.
  EXPECT_NE(run_tool({"qpdf", "--show-encryption", "--password=tide 42", locked}, scratch_.path()).output.find("AESv3"),
            std::string::npos);

  // Differs from the right password in its last character only, and uploads the protected file
  // exactly as the service returned it.
  auto wrong = post_file("/api/convert/unlock", alice_, "pay.pdf", protect->body, "application/pdf", {{"password", "tide 41", "", ""}});
  EXPECT_EQ(wrong->status, 400);
  EXPECT_EQ(parse_body(wrong)["message"], "The password is not correct.");

  auto unlock = post_file("/api/convert/unlock", alice_, "pay.pdf", protect->body, "application/pdf", {{"password", "tide 42", "", ""}});
  ASSERT_EQ(unlock->status, 200) << unlock->body;
  std::string open = write_temp(scratch_.path(), "open.pdf", unlock->body);
  EXPECT_EQ(run_tool({"qpdf", "--is-encrypted", open}, scratch_.path()).exit_code, 2);  // 2: not encrypted
  // Unlocking must keep the content, so the original sentence is looked for after the encryption
  // is confirmed gone.
  EXPECT_NE(pdf_text(scratch_.path(), unlock->body).find("Private salary table."), std::string::npos);

  // An empty password is refused before anything is encrypted, since the result would open without
  // asking for one.
  auto empty = post_file("/api/convert/protect", alice_, "pay.pdf", pdf, "application/pdf", {{"password", "", "", ""}});
  EXPECT_EQ(empty->status, 400);
  EXPECT_EQ(parse_body(empty)["message"], "Enter a password to protect the PDF.");
}

}  // namespace
}  // namespace quillet::testing
