#pragma once
// Words, sentences and passages of a document's page texts, for the answerers.
#include <string>
#include <vector>

namespace quillet::ask {

// Lower-case terms: runs of ASCII letters and digits, plus runs of non-ASCII bytes (so
// words of other scripts count as terms too); common English words and one-letter runs
// are left out.
std::vector<std::string> terms_of(const std::string& text);

struct Sentence {
  std::string text;
  int page = 0;  // zero-based
};

// Sentences in reading order; whitespace, hyphenation at line ends and page furniture
// (lines of a few characters) tidied.
std::vector<Sentence> sentences_of(const std::vector<std::string>& pages);

struct Passage {
  std::string text;
  int page = 0;
  std::vector<std::string> sentences;
};

// Consecutive sentences of one page grouped into passages of about `words` words.
std::vector<Passage> passages_of(const std::vector<Sentence>& sentences, size_t words);

// Page texts split at the extractor's form feeds.
std::vector<std::string> split_pages(const std::string& text);

}  // namespace quillet::ask
