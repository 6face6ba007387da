/*
 * Sends one system message and one user message to a configured chat endpoint and turns the reply
 * into a summary or an answer. Both public functions build page-labelled text, hand it to
 * complete() for one blocking HTTP exchange and trim what comes back. Failures travel as values:
 * complete() returns ok false with empty text, which chat_summary passes on and chat_answer turns
 * into nullopt. A model that finds no answer is a different outcome, an Answer with found false.
 */
#include "ask/chat_answerer.h"

#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace quillet::ask {
namespace {

using json = nlohmann::json;
// The prompt asks for this marker and chat_answer searches for it; sharing one constant keeps the
// two in step.
const char* kNotInPassages = "NOT_IN_DOCUMENT";

size_t collect(char* data, size_t size, size_t count, void* out) {
  auto* body = static_cast<std::string*>(out);
  // Returning fewer bytes than were delivered makes libcurl abort the transfer, so a body that
  // would pass 4 MiB (4,194,304 bytes) ends as a failed request.
  if (body->size() + size * count > (size_t{4} << 20)) return 0;  // far more than any answer
  body->append(data, size * count);
  return size * count;
}

ChatReply complete(const Config& config, const std::string& instructions, const std::string& content) {
  json request = {{"model", config.ask_model},
                  {"temperature", 0},
                  {"messages", json::array({{{"role", "system"}, {"content", instructions}},
                                            {{"role", "user"}, {"content", content}}})}};
  // The replace handler turns invalid UTF-8 in document text into U+FFFD; the default handler
  // would throw here.
  std::string payload = request.dump(-1, ' ', false, json::error_handler_t::replace);
  std::string body;
  CURL* curl = curl_easy_init();
  if (!curl) return {};
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  if (!config.ask_api_key.empty())
    headers = curl_slist_append(headers, ("Authorization: Bearer " + config.ask_api_key).c_str());
  const std::string url = config.ask_endpoint_url + "/chat/completions";
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps this pointer without copying the body, so payload must stay alive and unchanged
  // until curl_easy_perform returns.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(config.ask_timeout_seconds));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // Only the outcome is logged: never the key, the passages or the reply.
  if (code != CURLE_OK || status != 200) {
    log::warn("The answering endpoint failed (" + (code != CURLE_OK ? std::string(curl_easy_strerror(code))
                                                                      : "status " + std::to_string(status)) + ").");
    return {};
  }
  // With exceptions off, bad JSON gives a discarded value. at() then throws on it, so it lands in
  // the same catch as a missing field or a content that is not a string.
  json reply = json::parse(body, nullptr, false);
  try {
    std::string text = reply.at("choices").at(0).at("message").at("content").get<std::string>();
    return {true, text};
  } catch (const std::exception&) {
    log::warn("The answering endpoint sent a reply without a message.");
    return {};
  }
}

std::string trim(std::string s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  size_t b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

ChatReply chat_summary(const Config& config, const std::vector<Sentence>& central) {
  std::string content = "Sentences from the document:\n";
  // Stored pages count from zero, so page 0 is labelled [page 1].
  for (const auto& s : central) content += "[page " + std::to_string(s.page + 1) + "] " + s.text + "\n";
  ChatReply reply = complete(config,
                             "Summarise the document from the sentences given, in one short paragraph. "
                             "Use only what the sentences say.",
                             content);
  reply.text = trim(reply.text);
  return reply;
}

std::optional<Answer> chat_answer(const Config& config, const std::vector<ScoredPassage>& passages,
                                  const std::string& question) {
  std::string content = "Passages from the document:\n";
  for (const auto& p : passages) content += "[page " + std::to_string(p.passage.page + 1) + "] " + p.passage.text + "\n";
  content += "\nQuestion: " + question;
  ChatReply reply = complete(config,
                             std::string("Answer the question from the passages only, briefly, in the question's "
                                         "language, using the passages' own words where you can. If the passages do "
                                         "not answer it, reply with exactly ") + kNotInPassages + ".",
                             content);
  if (!reply.ok) return std::nullopt;
  std::string text = trim(reply.text);
  // The marker counts wherever it stands, so a reply that wraps it in a sentence or adds a full
  // stop is still "not found", as is a blank reply.
  if (text.empty() || text.find(kNotInPassages) != std::string::npos)
    return Answer{false, "The document does not seem to answer that."};
  return Answer{true, text};
}

}  // namespace quillet::ask
