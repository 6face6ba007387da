#pragma once
// An OpenAI-compatible chat endpoint as the answerer, when the service is configured with
// one. It is given the best passages only, never the document.
#include <optional>
#include <string>
#include <vector>

#include "ask/extractive_answerer.h"
#include "config/config.h"

namespace quillet::ask {

struct ChatReply {
  bool ok = false;
  std::string text;
};

// POST {askEndpointUrl}/chat/completions with the configured model and key.
ChatReply chat_summary(const Config& config, const std::vector<Sentence>& central);
// `found` comes back false when the model says the passages do not answer.
std::optional<Answer> chat_answer(const Config& config, const std::vector<ScoredPassage>& passages,
                                  const std::string& question);

}  // namespace quillet::ask
