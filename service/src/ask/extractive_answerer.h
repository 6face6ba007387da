#pragma once
// The built-in answerer: no outside service. A summary made of the document's most
// central sentences, and answers made of the passages that best match a question.
#include <string>
#include <vector>

#include "ask/text_units.h"

namespace quillet::ask {

inline constexpr size_t kSummarySentences = 8;
// Share of the question's terms that the best passage must contain for the answer to
// count as found.
inline constexpr double kFoundCoverage = 0.5;

// The most central sentences in reading order: each sentence's TF-IDF vector against the
// document's centroid, near-duplicates skipped. `limit` sentences at most.
std::vector<Sentence> central_sentences(const std::vector<Sentence>& sentences, size_t limit);
std::string summarise(const std::vector<std::string>& pages);

struct ScoredPassage {
  Passage passage;
  double score = 0;     // BM25
  double coverage = 0;  // share of the question's terms present in the passage
};

// Passages ranked by BM25 against the question, best first; `limit` at most.
std::vector<ScoredPassage> best_passages(const std::vector<std::string>& pages, const std::string& question,
                                         size_t limit);

struct Answer {
  bool found = false;
  std::string text;
};

Answer answer(const std::vector<ScoredPassage>& ranked, const std::string& question);

}  // namespace quillet::ask
