// Ask this PDF: a summary, or an answer to a question, from the document's own text. The
// text is extracted by a queued converter like any conversion; the upload and the text
// are deleted as soon as the answer is made.
#include "ask/chat_answerer.h"
#include "ask/extractive_answerer.h"
#include "http/api_helpers.h"
#include "http/conversion_uploads.h"
#include "http/routes.h"

namespace quillet::http {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr size_t kMaxQuestionCharacters = 500;
constexpr size_t kPassagesGiven = 6;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é" (C3 A9) counts as one
// character.
size_t utf8_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  size_t b = s.find_last_not_of(" \t\r\n");
  // If a is found then b is too, since one non-blank character satisfies both searches.
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The page texts of the uploaded PDF; nothing when an answer has been sent instead.
std::optional<std::vector<std::string>> page_texts(ServiceContext& ctx, jobs::JobQueue& queue, int64_t user_id,
                                                   const Request& req, Response& res, const ContentReader& reader,
                                                   std::map<std::string, std::string>& fields) {
  NewJob created = receive_job(ctx, queue, *jobs::find_conversion("page-texts"), user_id, req, res, reader);
  // receive_job has already sent the refusal, so nothing may be written to res here.
  if (!created.job) return std::nullopt;
  // The fields came with the upload; receive_job keeps them on the request's side.
  fields = created.fields;
  queue.enqueue(*created.job);
  // The wait is bounded, with room beyond one conversion: a converter_seconds of 120 gives 300
  // seconds.
  auto job = queue.wait_for_end(created.job->id, std::chrono::seconds(2 * ctx.config.converter_seconds + 60));
  // The text has to be read before discard below. A job that did not finish leaves it empty, and
  // the checks that follow choose the answer.
  std::string text = job && job->status == store::kJobFinished ? jobs::read_text_file(queue.result_path(*job)) : "";
  queue.discard(created.job->id);
  if (!job) {
    send_error(res, 503, "The service is busy. Please try again in a few minutes.");
    return std::nullopt;
  }
  if (job->status == store::kJobFailed) {
    send_error(res, 422, job->error);
    return std::nullopt;
  }
  auto pages = ask::split_pages(text);
  // A finished job can still hold no sentences, as with a PDF of scanned pages; this also catches
  // an empty text.
  if (ask::sentences_of(pages).empty()) {
    send_error(res, 422, "This PDF has no text to read. Make it searchable with OCR first.");
    return std::nullopt;
  }
  return pages;
}

void summarise(ServiceContext& ctx, jobs::JobQueue& queue, const Request& req, Response& res, const ContentReader& reader) {
  // The user is checked before the body is read, so a caller who is not signed in gets the 401
  // without a job being made.
  auto user = require_desktop_user(ctx, req, res);
  if (!user) return;
  std::map<std::string, std::string> fields;
  auto pages = page_texts(ctx, queue, user->id, req, res, reader, fields);
  if (!pages) return;
  // Without an endpoint URL the summary is made in the service itself and no chat call follows.
  if (ctx.config.ask_endpoint_url.empty()) return send_json(res, 200, json{{"summary", ask::summarise(*pages)}});
  // The chat service is given selected sentences instead of the whole document, up to three times
  // kSummarySentences.
  auto central = ask::central_sentences(ask::sentences_of(*pages), 3 * ask::kSummarySentences);
  ask::ChatReply reply = ask::chat_summary(ctx.config, central);
  if (!reply.ok) return send_error(res, 502, "The answering service is not available right now. Please try again.");
  send_json(res, 200, json{{"summary", reply.text}});
}

void ask_question(ServiceContext& ctx, jobs::JobQueue& queue, const Request& req, Response& res,
                  const ContentReader& reader) {
  auto user = require_desktop_user(ctx, req, res);
  if (!user) return;
  std::map<std::string, std::string> fields;
  auto pages = page_texts(ctx, queue, user->id, req, res, reader, fields);
  if (!pages) return;
  // The question can be checked only now, because it arrives in the same multipart body as the
  // file. An absent field reads as empty and gets the 400 below.
  std::string question = trimmed(fields["question"]);
  if (question.empty()) return send_error(res, 400, "Type a question about the document.");
  // The limit is in characters: 500 two-byte letters are 1000 bytes and still pass.
  if (utf8_length(question) > kMaxQuestionCharacters)
    return send_error(res, 400, "Ask a question of at most 500 characters.");
  // Both ways of answering work from these ranked passages, not from the full pages.
  auto ranked = ask::best_passages(*pages, question, kPassagesGiven);
  if (ctx.config.ask_endpoint_url.empty()) {
    ask::Answer a = ask::answer(ranked, question);
    return send_json(res, 200, json{{"found", a.found}, {"answer", a.text}});
  }
  // With no passage to quote, the reply is a plain "not found" and the chat service is not called.
  if (ranked.empty()) return send_json(res, 200, json{{"found", false}, {"answer", "The document does not seem to answer that."}});
  auto a = ask::chat_answer(ctx.config, ranked, question);
  if (!a) return send_error(res, 502, "The answering service is not available right now. Please try again.");
  send_json(res, 200, json{{"found", a->found}, {"answer", a->text}});
}

}  // namespace

// The handlers keep references to ctx and queue, so both must outlive the server's use of these
// routes.
void register_ask_routes(httplib::Server& server, ServiceContext& ctx, jobs::JobQueue& queue) {
  server.Post("/api/ai/pdf-summarise", [&](const Request& req, Response& res, const ContentReader& reader) {
    summarise(ctx, queue, req, res, reader);
  });
  server.Post("/api/ai/pdf-ask", [&](const Request& req, Response& res, const ContentReader& reader) {
    ask_question(ctx, queue, req, res, reader);
  });
}

}  // namespace quillet::http
