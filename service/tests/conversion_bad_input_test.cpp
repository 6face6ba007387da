// Input the converters must refuse with a sentence, jobs of other users, limits, expiry.
#include <filesystem>
#include <thread>

#include "support/conversion_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// Uses the conversion fixture's settings unchanged. The time limit test needs its own class,
// because its settings would cut these conversions short.
class ConversionBadInput : public ConversionTest {};

TEST_F(ConversionBadInput, EncryptedPdfFailsEveryToolWithASentence) {
  std::string locked = encrypted_pdf(scratch_.path(), "open sesame");
  const std::string expected = "This PDF is password-protected. Remove its password with Unlock PDF first.";
  for (const char* job : {"pdf-to-word", "pdf-to-excel", "pdf-to-powerpoint", "pdf-to-text", "pdf-to-jpg",
                          "pdf-to-png", "ocr-pdf"}) {
    // Names the job in any failure message, since all seven share the same checks.
    SCOPED_TRACE(job);
    // The upload is accepted and the job gets an id; the password is reported only through the
    // job's final status.
    json status = wait_for_job(start_job(job, alice_, locked), alice_);
    EXPECT_EQ(status["status"], "failed");
    EXPECT_EQ(status["error"], expected);
  }
  // Protect and summarise answer in the same request, so here the refusal is an HTTP status and
  // not a failed job. In the form part the first two values are name and content; the empty file
  // name makes it a plain field.
  auto protect = post_file("/api/convert/protect", alice_, "l.pdf", locked, "application/pdf", {{"password", "x", "", ""}});
  EXPECT_EQ(protect->status, 400);
  auto summary = post_file("/api/ai/pdf-summarise", alice_, "l.pdf", locked);
  EXPECT_EQ(summary->status, 422);
  EXPECT_EQ(parse_body(summary)["message"], expected);
}

TEST_F(ConversionBadInput, PdfWithoutTextSaysSoForTextAndAsk) {
  std::string blank = tiny_pdf("blank");
  json status = wait_for_job(start_job("pdf-to-text", alice_, blank), alice_);
  EXPECT_EQ(status["status"], "failed");
  // The two messages differ by one word, "extract" here and "read" for questions, so they have to
  // be checked separately.
  EXPECT_EQ(status["error"], "This PDF has no text to extract. Make it searchable with OCR first.");
  auto ask = post_file("/api/ai/pdf-ask", alice_, "b.pdf", blank, "application/pdf", {{"question", "Who signed it?", "", ""}});
  EXPECT_EQ(ask->status, 422);
  EXPECT_EQ(parse_body(ask)["message"], "This PDF has no text to read. Make it searchable with OCR first.");
}

TEST_F(ConversionBadInput, OfficeFilesThatAreNotWhatTheySayAreRefusedBeforeConverting) {
  const std::string docx_type = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  // All four are sent under the same file name and content type, so the choice of message rests on
  // the bytes alone. The explicit lengths fix how many bytes of each literal are taken.
  const Case cases[] = {
      {"corrupt", std::string("PK\x03\x04", 4) + std::string(300, 'x'), "This file is damaged or is not a .docx file."},
      {"not a zip at all", "Hello, I am plain text.", "This file is damaged or is not a .docx file."},
      {"zip bomb", zip_bomb(), "This file expands to far more data than a document holds, so it was not converted."},
      {"password-protected", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'),
       "This file is protected by a password. Remove the password in its Office app, then try again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = post_file("/api/convert/office-to-pdf", alice_, "report.docx", c.bytes, docx_type);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
    EXPECT_EQ(parse_body(r)["message"], c.message);
  }
  // No row and no folder: the check runs before a job is recorded, so a refused upload leaves
  // nothing to clean up.
  EXPECT_EQ(job_rows(), 0);
  EXPECT_TRUE(fs::is_empty(config_.data_dir + "/jobs"));
}

TEST_F(ConversionBadInput, JobsAnswerOnlyTheirOwnerAndUnknownNamesAreRefused) {
  std::string id = start_job("pdf-to-text", alice_, text_pdf({{"Alice's own words here."}}));
  // Waits for the finish first, so that the 404s below can't be explained by a result that isn't
  // ready.
  EXPECT_EQ(wait_for_job(id, alice_)["status"], "finished");
  struct Case {
    std::string path;
    std::string token;
    int status;
  };
  // Another user gets 404, the same as for a job that doesn't exist, so the answer doesn't confirm
  // the id. The owner gets it too when naming the wrong tool. The final 200 shows that the result
  // was there throughout.
  const Case cases[] = {
      {"/api/convert/jobs/" + id, bob_, 404},
      {"/api/convert/jobs/" + id + "/result?tool=pdf-to-text", bob_, 404},
      {"/api/convert/jobs/" + id + "/result?tool=pdf-to-word", alice_, 404},
      {"/api/convert/jobs/" + id, "", 401},
      {"/api/convert/jobs/" + id + "/result?tool=pdf-to-text", alice_, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = api().Get(c.path, {{"Authorization", "Bearer " + c.token}});
    EXPECT_EQ(r->status, c.status) << r->body;
  }
  auto unknown = post_file("/api/convert/jobs/pdf-to-hologram", alice_, "a.pdf", tiny_pdf());
  EXPECT_EQ(unknown->status, 404);
  EXPECT_EQ(parse_body(unknown)["message"], "This conversion is not available.");
  // The name ends in .pdf but the content is not a PDF, so the name doesn't decide.
  auto not_pdf = post_file("/api/convert/jobs/pdf-to-text", alice_, "a.pdf", "just text");
  EXPECT_EQ(not_pdf->status, 400);
  EXPECT_EQ(parse_body(not_pdf)["message"], "Only PDF files can be converted here.");
}

TEST_F(ConversionBadInput, ResultsAreDeletedAfterTheRetentionTime) {
  std::string id = start_job("pdf-to-text", alice_, text_pdf({{"Soon gone."}}));
  EXPECT_EQ(wait_for_job(id, alice_)["status"], "finished");
  EXPECT_FALSE(fs::exists(config_.data_dir + "/jobs/" + id + "/input.pdf"));  // the upload goes when the job ends
  // Just over an hour on the test clock.
  clock_.advance(3601);
  // The deletion happens in the background in real time, so this polls for up to 100 times 100 ms,
  // about ten seconds, and stops as soon as the folder is gone.
  for (int i = 0; i < 100 && fs::exists(config_.data_dir + "/jobs/" + id); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(config_.data_dir + "/jobs/" + id));
  EXPECT_EQ(get_json("/api/convert/jobs/" + id, alice_).first, 404);
}

// One worker and a limit of one second, kept apart so that only the test of a slow conversion runs
// under them.
class ConverterTimeLimit : public ConversionTest {
  void configure(Config& c) override {
    c.converter_workers = 1;
    c.converter_seconds = 1;
  }
};

TEST_F(ConverterTimeLimit, SlowConverterIsStoppedWithItsHelpers) {
  // A page full of words: recognising it takes seconds however fast the machine, so the
  // one-second limit always cuts it short.
  std::vector<std::string> lines;
  for (int i = 1; i <= 24; ++i) lines.push_back("Line " + std::to_string(i) + " of a slow page of many words");
  std::string scan = scan_pdf(scratch_.path(), lines);
  json status = wait_for_job(start_job("ocr-pdf", alice_, scan), alice_);
  EXPECT_EQ(status["status"], "failed");
  EXPECT_EQ(status["error"], "The conversion took too long and was stopped.");
  // Stopping only the main converter would leave any programs it had started running, so this
  // counts processes still working inside the data directory. The work folder must be empty too.
  EXPECT_EQ(processes_inside(config_.data_dir), 0);
  EXPECT_TRUE(fs::is_empty(config_.data_dir + "/work"));
  EXPECT_EQ(get_json("/api/auth/me", alice_).first, 200);  // the service keeps answering
}

}  // namespace
}  // namespace quillet::testing
