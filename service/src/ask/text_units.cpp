/*
 * Cuts page texts into the units that ranking works on: pages, then sentences, then passages, with
 * terms as the common measure of content. Each sentence keeps the index of its page in the input
 * vector, and passages take it over, so page order must not change between the steps. sentences_of
 * also uses terms_of to decide whether a piece says enough to keep. The functions share no
 * changing state; the stop-word set is built once and then only read.
 */
#include "ask/text_units.h"

#include <algorithm>
#include <unordered_set>

namespace quillet::ask {
namespace {

const std::unordered_set<std::string>& stop_words() {
  static const std::unordered_set<std::string> words = {
      "a", "an", "and", "are", "as", "at", "be", "by", "for", "from", "has", "have", "he", "her", "his", "how",
      "i", "in", "is", "it", "its", "of", "on", "or", "she", "that", "the", "their", "them", "there", "these",
      "they", "this", "those", "to", "was", "we", "were", "what", "when", "where", "which", "who", "why", "will",
      "with", "would", "you", "your", "do", "does", "did", "can", "could", "should", "about", "into", "than",
      "then", "also", "been", "being", "such", "not", "no", "but", "if", "so", "our", "us", "me", "my", "all",
      "any", "there", "here", "tell", "said", "says", "say", "document", "pdf"};
  return words;
}

bool is_word_byte(unsigned char c) { return std::isalnum(c) || c >= 0x80; }

void collapse_spaces(std::string& s) {
  std::string out;
  bool space = false;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      // A run of blanks is only remembered here and written as one space before the next visible
      // character, so leading and trailing blanks vanish.
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  s = out;
}

}  // namespace

std::vector<std::string> terms_of(const std::string& text) {
  std::vector<std::string> terms;
  std::string current;
  auto flush = [&] {
    // Stop words are matched after lower-casing: "The cat's 2 toys" gives "cat" and "toys", since
    // "the" is a stop word and "s" and "2" are single bytes.
    if (current.size() > 1 && !stop_words().count(current)) terms.push_back(current);
    current.clear();
  };
  for (unsigned char c : text) {
    if (is_word_byte(c)) current += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    else flush();
  }
  flush();
  return terms;
}

std::vector<std::string> split_pages(const std::string& text) {
  std::vector<std::string> pages;
  size_t start = 0;
  // Empty pages are pushed too, so that an index still equals the page's position: "A\f\fB" gives
  // "A", "" and "B". A blank tail after the last form feed adds no page.
  for (size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
    pages.push_back(text.substr(start, ff - start));
  if (start < text.size() && text.find_first_not_of(" \t\r\n", start) != std::string::npos)
    pages.push_back(text.substr(start));
  return pages;
}

std::vector<Sentence> sentences_of(const std::vector<std::string>& pages) {
  std::vector<Sentence> out;
  for (size_t p = 0; p < pages.size(); ++p) {
    // Join the page's lines: a line ending in a hyphen continues its word on the next.
    std::string joined;
    size_t start = 0;
    const std::string& page = pages[p];
    while (start < page.size()) {
      size_t end = page.find('\n', start);
      if (end == std::string::npos) end = page.size();
      std::string line = page.substr(start, end - start);
      start = end + 1;
      collapse_spaces(line);
      if (line.size() < 3) {
        if (!joined.empty()) joined += "\n";  // a blank line ends a paragraph
        continue;
      }
      // "exam-" followed by "ple" becomes "example"; before a digit the hyphen stays and a space
      // follows it.
      if (!joined.empty() && joined.back() == '-' && std::isalpha(static_cast<unsigned char>(line[0])))
        joined.pop_back();
      else if (!joined.empty())
        joined += ' ';
      joined += line;
    }
    std::string current;
    auto flush = [&] {
      collapse_spaces(current);
      // Pieces with fewer than three terms are dropped: "See page 4." has only "see" and "page",
      // so it never becomes a sentence.
      if (terms_of(current).size() >= 3) out.push_back({current, static_cast<int>(p)});
      current.clear();
    };
    for (size_t i = 0; i < joined.size(); ++i) {
      char c = joined[i];
      if (c == '\n') {
        flush();
        continue;
      }
      current += c;
      // A mark must be followed by a space, a newline or the end of the page, so the point in
      // "3.5" does not split a sentence.
      bool ends = (c == '.' || c == '!' || c == '?') && (i + 1 == joined.size() || joined[i + 1] == ' ' || joined[i + 1] == '\n');
      if (ends) flush();
      if (current.size() > 600 && c == ' ') flush();  // text without full stops still splits
    }
    flush();
  }
  return out;
}

std::vector<Passage> passages_of(const std::vector<Sentence>& sentences, size_t words) {
  std::vector<Passage> out;
  Passage current;
  size_t count = 0;
  auto flush = [&] {
    if (!current.sentences.empty()) out.push_back(current);
    current = Passage{};
    count = 0;
  };
  for (const auto& s : sentences) {
    // The limit is tested before a sentence is added, so sentences stay whole and a passage can
    // overshoot: with a limit of 60, sentences of 25, 30 and 20 words make one passage of 75.
    if (!current.sentences.empty() && (s.page != current.page || count >= words)) flush();
    current.page = s.page;
    current.text += (current.text.empty() ? "" : " ") + s.text;
    current.sentences.push_back(s.text);
    count += static_cast<size_t>(std::count(s.text.begin(), s.text.end(), ' ') + 1);
  }
  flush();
  return out;
}

}  // namespace quillet::ask
