/*
 * Picks sentences out of a document by word statistics, either to summarise it or to answer a
 * question. For a summary, sentences become weighted term vectors, are ranked by closeness to the
 * document's strongest terms and are put back in reading order. For an answer, best_passages ranks
 * passages against the question, and answer() then quotes from that ranking. The same question
 * must go to both calls, because answer() relies on the scores and coverage already computed.
 */
#include "ask/extractive_answerer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace quillet::ask {
namespace {

using Vector = std::unordered_map<std::string, double>;

constexpr size_t kPassageWords = 60;
constexpr size_t kCentroidTerms = 100;
constexpr double kDuplicateSimilarity = 0.7;
constexpr double kK1 = 1.2, kB = 0.75;
const char* kNotFound = "The document does not seem to answer that.";

double norm(const Vector& v) {
  double sum = 0;
  for (const auto& [_, x] : v) sum += x * x;
  return std::sqrt(sum);
}

// Only shared terms add to the dot product, so it walks the smaller map and looks up in the
// larger. A vector without terms gives 0 rather than a division by zero.
double cosine(const Vector& a, const Vector& b) {
  const Vector& small = a.size() < b.size() ? a : b;
  const Vector& large = a.size() < b.size() ? b : a;
  double dot = 0;
  for (const auto& [term, x] : small)
    if (auto it = large.find(term); it != large.end()) dot += x * it->second;
  double n = norm(a) * norm(b);
  return n > 0 ? dot / n : 0;
}

std::unordered_set<std::string> unique_terms(const std::string& text) {
  auto t = terms_of(text);
  return {t.begin(), t.end()};
}

}  // namespace

std::vector<Sentence> central_sentences(const std::vector<Sentence>& sentences, size_t limit) {
  const size_t n = sentences.size();
  std::vector<Vector> tf(n);
  std::unordered_map<std::string, double> df;
  for (size_t i = 0; i < n; ++i) {
    for (const auto& t : terms_of(sentences[i].text)) tf[i][t] += 1;
    for (const auto& [t, _] : tf[i]) df[t] += 1;
  }
  std::vector<Vector> vectors(n);
  Vector centroid;
  for (size_t i = 0; i < n; ++i) {
    for (const auto& [t, count] : tf[i]) {
      // Repeats raise a term's weight and spread lowers it: among 10 sentences, a term found in
      // one weighs ln(11), about 2.40 per use, and a term found in all ten ln(2), about 0.69.
      double w = count * std::log(1.0 + static_cast<double>(n) / df[t]);
      vectors[i][t] = w;
      centroid[t] += w;
    }
  }
  // The centroid keeps only the document's strongest terms, as in centroid summarisers.
  std::vector<std::pair<std::string, double>> strongest(centroid.begin(), centroid.end());
  size_t keep = std::min(kCentroidTerms, strongest.size());
  // Equal weights fall back to alphabetical order; otherwise the hash map's iteration order would
  // decide which terms make the cut.
  std::partial_sort(strongest.begin(), strongest.begin() + static_cast<std::ptrdiff_t>(keep), strongest.end(),
                    [](const auto& a, const auto& b) { return a.second > b.second || (a.second == b.second && a.first < b.first); });
  Vector top(strongest.begin(), strongest.begin() + static_cast<std::ptrdiff_t>(keep));

  std::vector<std::pair<double, size_t>> ranked;
  for (size_t i = 0; i < n; ++i) {
    if (sentences[i].text.size() > 400 || tf[i].size() < 4) continue;  // fragments and run-ons read badly
    ranked.push_back({cosine(vectors[i], top), i});
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<size_t> chosen;
  // Candidates come best first, so of two near-identical sentences the higher-scoring one stays
  // and the later one is skipped without using up the limit.
  for (const auto& [score, i] : ranked) {
    if (chosen.size() >= limit) break;
    bool duplicate = std::any_of(chosen.begin(), chosen.end(),
                                 [&](size_t j) { return cosine(vectors[i], vectors[j]) > kDuplicateSimilarity; });
    if (!duplicate) chosen.push_back(i);
  }
  // Indices follow the input, so sorting them restores reading order after the ranking by score.
  std::sort(chosen.begin(), chosen.end());
  std::vector<Sentence> out;
  for (size_t i : chosen) out.push_back(sentences[i]);
  return out;
}

std::string summarise(const std::vector<std::string>& pages) {
  std::string text;
  for (const auto& s : central_sentences(sentences_of(pages), kSummarySentences)) text += (text.empty() ? "" : " ") + s.text;
  return text;
}

std::vector<ScoredPassage> best_passages(const std::vector<std::string>& pages, const std::string& question,
                                         size_t limit) {
  auto q = unique_terms(question);
  auto passages = passages_of(sentences_of(pages), kPassageWords);
  if (q.empty() || passages.empty()) return {};
  const double n = static_cast<double>(passages.size());
  std::vector<std::unordered_map<std::string, double>> tf(passages.size());
  std::vector<double> lengths(passages.size());
  std::unordered_map<std::string, double> df;
  double total_length = 0;
  for (size_t i = 0; i < passages.size(); ++i) {
    auto terms = terms_of(passages[i].text);
    // Length counts every term of the passage, repeats included, while tf below holds question
    // terms only.
    lengths[i] = static_cast<double>(terms.size());
    total_length += lengths[i];
    for (const auto& t : terms)
      if (q.count(t)) tf[i][t] += 1;
    for (const auto& [t, _] : tf[i]) df[t] += 1;
  }
  const double average = std::max(1.0, total_length / n);
  auto idf = [&](const std::string& t) { return std::log(1.0 + (n - df[t] + 0.5) / (df[t] + 0.5)); };

  std::vector<ScoredPassage> scored;
  for (size_t i = 0; i < passages.size(); ++i) {
    if (tf[i].empty()) continue;
    double score = 0;
    // In a passage of average length one match gives 1 * 2.2 / (1 + 1.2) = 1 times the idf, and
    // two give 1.375 times, so repeats help less and less. A longer passage has a larger divisor
    // and scores lower for the same matches.
    for (const auto& [t, f] : tf[i]) score += idf(t) * f * (kK1 + 1) / (f + kK1 * (1 - kB + kB * lengths[i] / average));
    scored.push_back({passages[i], score, static_cast<double>(tf[i].size()) / static_cast<double>(q.size())});
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  if (scored.size() > limit) scored.resize(limit);
  return scored;
}

Answer answer(const std::vector<ScoredPassage>& ranked, const std::string& question) {
  // The top passage alone decides: of four distinct question terms it must contain at least two to
  // reach 0.5.
  if (ranked.empty() || ranked.front().coverage < kFoundCoverage) return {false, kNotFound};
  auto q = unique_terms(question);
  std::string text;
  size_t used = 0;
  for (const auto& p : ranked) {
    // The list is sorted, so the first passage under 60% of the top score ends the loop: with a
    // top score of 10, a 7 is used and a 5 stops it.
    if (used >= 3 || p.score < ranked.front().score * 0.6) break;
    ++used;
    int taken = 0;
    for (const auto& s : p.passage.sentences) {
      if (taken >= 2) break;
      auto terms = unique_terms(s);
      if (std::none_of(q.begin(), q.end(), [&](const std::string& t) { return terms.count(t) > 0; })) continue;
      // This is a substring test, so a sentence already contained in the chosen text is left out
      // too.
      if (text.find(s) != std::string::npos) continue;
      text += (text.empty() ? "" : " ") + s;
      ++taken;
    }
  }
  return {true, text};
}

}  // namespace quillet::ask
