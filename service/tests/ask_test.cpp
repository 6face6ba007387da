// Ask this PDF: the built-in answerer on a real document, and a configured chat endpoint
// that is given only the best passages.
#include <mutex>
#include <thread>

#include "support/conversion_fixture.h"

namespace quillet::testing {
namespace {

// Three pages of three lines each. The topics are spread so that a question about the tower's
// colour, the ferries or the climb has its answer on a different page.
const std::vector<std::vector<std::string>> kHandbook = {
    {"The Quillet lighthouse stands on the northern cape of the island.",
     "Its tower is painted red and white in broad bands.",
     "The lamp was first lit in the winter of 1871 by the harbour board."},
    {"Ferries leave the harbour every morning at seven o'clock.",
     "Tickets for the ferries are sold at the kiosk beside the pier.",
     "The kiosk closes when the last ferry has left the harbour."},
    {"Visitors may climb the lighthouse tower on summer weekends.",
     "The climb has two hundred and twelve steps to the lamp room.",
     "Children under eight years must be accompanied on the climb."},
};

class Ask : public ConversionTest {
protected:
  // Uploads the handbook afresh with each question, which travels as a form field beside the file.
  std::pair<int, json> ask(const std::string& question) {
    auto r = post_file("/api/ai/pdf-ask", alice_, "handbook.pdf", text_pdf(kHandbook), "application/pdf",
                       {{"question", question, "", ""}});
    return {r->status, parse_body(r)};
  }
};

// Not finding an answer is a normal 200 reply with found false; 400 is kept for questions that are
// blank or too long.
TEST_F(Ask, QuestionsAreAnsweredFromTheMatchingPassageOrNotFound) {
  struct Case {
    std::string question;
    int status;
    bool found;
    std::string answer_contains;
  };
  // The two generated rows append one two-byte character per step: 500 characters, or 1000 bytes,
  // are accepted and 501 are refused, so the limit counts characters rather than bytes.
  const Case cases[] = {
      {"What colour is the lighthouse tower painted?", 200, true, "red and white"},
      {"  When do the ferries leave the harbour?  ", 200, true, "seven o'clock"},
      {"How many steps does the climb have?", 200, true, "two hundred and twelve steps"},
      {"What is the interest rate of the mortgage?", 200, false, ""},
      {std::string(250, 'x') + "?", 200, false, ""},
      // 500 characters of another script are a question like any other.
      {[] { std::string s; for (int i = 0; i < 500; ++i) s += "\xD0\xB6"; return s; }(), 200, false, ""},
      {[] { std::string s; for (int i = 0; i < 501; ++i) s += "\xD0\xB6"; return s; }(), 400, false, ""},
      {"   ", 400, false, ""},
  };
  for (const auto& c : cases) {
    // Cut short because the generated questions run to about a thousand bytes.
    SCOPED_TRACE(c.question.substr(0, 60));
    auto [status, body] = ask(c.question);
    ASSERT_EQ(status, c.status) << body.dump();
    if (status != 200) {
      EXPECT_TRUE(body["message"].is_string());
      // An error reply has no found or answer to compare.
      continue;
    }
    EXPECT_EQ(body["found"], c.found) << body.dump();
    if (c.found) EXPECT_NE(body["answer"].get<std::string>().find(c.answer_contains), std::string::npos) << body.dump();
  }
}

TEST_F(Ask, SummaryIsMadeOfTheDocumentsOwnSentences) {
  auto r = post_file("/api/ai/pdf-summarise", alice_, "handbook.pdf", text_pdf(kHandbook));
  ASSERT_EQ(r->status, 200) << r->body;
  std::string summary = parse_body(r)["summary"];
  ASSERT_FALSE(summary.empty());
  size_t from_document = 0;
  // Each comparison adds 0 or 1, so this counts how many of the nine handbook lines appear word
  // for word. The bounds of 3 and 8 below demand real sentences yet rule out returning the whole
  // document.
  for (const auto& page : kHandbook)
    for (const auto& line : page) from_document += summary.find(line) != std::string::npos;
  EXPECT_GE(from_document, 3u) << summary;
  EXPECT_LE(from_document, 8u);
  EXPECT_EQ(job_rows(), 0);  // the upload and its text are gone once answered
}

// A stand-in for an OpenAI-compatible endpoint that records what it was sent.
class ChatEndpoint {
public:
  ChatEndpoint() {
    server_.Post("/v1/chat/completions", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // The handler runs on a server thread while the test reads from its own, so the recorded
        // values are shared under the mutex. The inner braces release it before the reply is
        // built.
        std::lock_guard lock(mutex_);
        body_ = req.body;
        authorization_ = req.get_header_value("Authorization");
      }
      // The answer is padded with spaces on purpose: the test expects it back trimmed.
      json reply = {{"choices", json::array({{{"message", {{"role", "assistant"}, {"content", " Red and white bands. "}}}}})}};
      res.set_content(reply.dump(), "application/json");
    });
    // Binding comes before the thread starts, so the port is known when the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ChatEndpoint() {
    // Stopping first makes listen_after_bind return; joining before that would wait forever.
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  // Returns a copy made under the lock, so the caller's string cannot change beneath it.
  std::string body() { std::lock_guard lock(mutex_); return body_; }
  std::string authorization() { std::lock_guard lock(mutex_); return authorization_; }

private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::string body_, authorization_;
};

class AskWithEndpoint : public Ask {
protected:
  void configure(Config& c) override {
    Ask::configure(c);
    c.ask_endpoint_url = "http://127.0.0.1:" + std::to_string(endpoint_.port()) + "/v1";
    c.ask_model = "test-model";
    c.ask_api_key = "sk-test-secret";
  }
  ChatEndpoint endpoint_;
};

// Checks both directions: the endpoint's reply becomes the answer, and the request it received
// carries the configured model, the key as a bearer token and a limited prompt.
TEST_F(AskWithEndpoint, EndpointAnswersFromTheBestPassagesOnly) {
  auto [status, body] = ask("What colour is the lighthouse tower painted?");
  ASSERT_EQ(status, 200) << body.dump();
  EXPECT_EQ(body["found"], true);
  EXPECT_EQ(body["answer"], "Red and white bands.");
  EXPECT_EQ(endpoint_.authorization(), "Bearer sk-test-secret");
  json sent = json::parse(endpoint_.body());
  EXPECT_EQ(sent["model"], "test-model");
  // The second message is the one expected to hold the chosen passages.
  std::string prompt = sent["messages"][1]["content"];
  EXPECT_NE(prompt.find("painted red and white"), std::string::npos);
  // The kiosk line is on the ferry page, so its presence would mean that more than the matching
  // passages left the service.
  EXPECT_EQ(prompt.find("kiosk beside the pier"), std::string::npos) << "a passage without the question's words was sent";
}

}  // namespace
}  // namespace quillet::testing
