/*
 * Reads a PDF with MuPDF and writes a JSON file giving each page's width and its words with
 * position, size, colour and font, followed by the fonts met on the way. write_edit_layout sets up
 * a context with a memory budget and opens the document; write_pages then takes one page at a
 * time, extracting its text, grouping characters into words and writing them out. One FontTable
 * serves all pages, so the font list can only be written after the last page. A failure at any
 * step ends the run with a status.
 */
#include "layout/edit_layout.h"

#include <mupdf/fitz.h>

#include <cstdio>
#include <map>
#include <vector>

#include "crypto/encoding.h"
#include "layout/font_naming.h"
#include "layout/font_program.h"
#include "layout/json_out.h"
#include "layout/memory_budget.h"
#include "layout/words.h"

namespace quillet::layout {
namespace {

// The library reports failures by long jumps: every call that may fail is wrapped in a small
// function whose locals are plain values, so no C++ destructor is ever jumped over.

fz_document* open_document(fz_context* ctx, const char* path, int* error) {
  fz_document* doc = nullptr;
  // fz_var keeps the variable's value intact across the jump out of fz_try; without it the code
  // after the catch could read a stale one.
  fz_var(doc);
  fz_try(ctx) {
    fz_register_document_handlers(ctx);
    doc = fz_open_document(ctx, path);
  }
  fz_catch(ctx) {
    *error = fz_caught(ctx);
  }
  return doc;
}

int page_count(fz_context* ctx, fz_document* doc, int* error) {
  int n = -1;
  fz_var(n);
  fz_try(ctx) n = fz_count_pages(ctx, doc);
  fz_catch(ctx) {
    *error = fz_caught(ctx);
    n = -1;
  }
  return n;
}

// The page's text, and its box as displayed (rotation and crop box applied): the structured
// text's coordinates are in that same space.
fz_stext_page* page_text(fz_context* ctx, fz_document* doc, int index, fz_rect* bounds, int* error) {
  fz_page* page = nullptr;
  fz_stext_page* text = nullptr;
  fz_var(page);
  fz_var(text);
  fz_try(ctx) {
    page = fz_load_page(ctx, doc, index);
    *bounds = fz_bound_page(ctx, page);
    fz_stext_options options{};
    // The clip flag leaves out text that lies outside the page's box.
    options.flags = FZ_STEXT_MEDIABOX_CLIP;
    text = fz_new_stext_page_from_page(ctx, page, &options);
  }
  // Runs on success and on failure alike. The extracted text does not need the page any longer; it
  // passes to the caller, who must drop it.
  fz_always(ctx) fz_drop_page(ctx, page);
  fz_catch(ctx) {
    fz_drop_stext_page(ctx, text);
    text = nullptr;
    *error = fz_caught(ctx);
  }
  return text;
}

struct FontEntry {
  std::string key;  // unique among the layout's fonts
  FontLook look;
  bool loadable = false;
  std::string data;  // Base64 when loadable
};

// Gives each font met in the text an index into `entries_`, which stays valid for the whole run
// because entries are only ever appended. Several font pointers may share one index. The
// destructor uses the context, so the table must go before the context does; write_pages sees to
// that by holding it as a local.
class FontTable {
public:
  FontTable(fz_context* ctx, const LayoutLimits& limits) : ctx_(ctx), limits_(limits) {}
  ~FontTable() {
    for (auto& [font, index] : seen_) fz_drop_font(ctx_, font);
  }

  int index_of(fz_font* font) {
    if (!font) return unknown_font();
    // The lookup is made for every character, so a font is examined and encoded only when its
    // pointer first turns up.
    if (auto it = seen_.find(font); it != seen_.end()) return it->second;
    // Kept alive so that its address is never reused for another font during the run.
    seen_[fz_keep_font(ctx_, font)] = add(font);
    return seen_[font];
  }

  const std::vector<FontEntry>& entries() const { return entries_; }

private:
  int add(fz_font* font) {
    FontEntry entry;
    FontHints hints{font->flags.is_serif != 0, font->flags.is_mono != 0, font->flags.is_bold != 0,
                    font->flags.is_italic != 0};
    const char* name = fz_font_name(ctx_, font);
    entry.look = describe_font(name && *name ? name : "Unnamed", hints);
    // Type 3 glyphs are drawings, and a substitute is the library's font, not the file's.
    const bool type3 = font->t3procs != nullptr;
    // A font that fails this test or the next is still listed, but without data, so a reader of
    // the JSON has only `substitute` to go by.
    if (!type3 && !font->flags.ft_substitute && font->buffer) {
      unsigned char* bytes = nullptr;
      size_t len = fz_buffer_storage(ctx_, font->buffer, &bytes);
      // A view, not a copy: is_builtin compares addresses, and only a program that passes all the
      // tests is worth encoding.
      std::string_view program(reinterpret_cast<const char*>(bytes), len);
      if (len <= limits_.max_font_program_bytes && !is_builtin(program) && is_usable_font_program(program)) {
        entry.loadable = true;
        entry.data = encoding::base64(program);
      }
    }
    // The same name and program seen again (the library may load a font twice) is one font.
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].look.name == entry.look.name && entries_[i].loadable == entry.loadable &&
          entries_[i].data == entry.data)
        return static_cast<int>(i);
    entry.key = unique_key(entry.look.name);
    entries_.push_back(std::move(entry));
    return static_cast<int>(entries_.size() - 1);
  }

  // The library's own fonts stand in for fonts a file names without carrying them.
  bool is_builtin(std::string_view program) const {
    static const char* kBase14[] = {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique",
                                    "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                                    "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic",
                                    "Symbol", "ZapfDingbats"};
    for (const char* name : kBase14) {
      int len = 0;
      const unsigned char* data = fz_lookup_base14_font(ctx_, name, &len);
      // Compares addresses, not contents, so it works only while `program` points at the font
      // buffer's own storage.
      if (data && reinterpret_cast<const char*>(data) == program.data()) return true;
    }
    return false;
  }

  std::string unique_key(const std::string& name) const {
    auto taken = [&](const std::string& k) {
      for (const auto& e : entries_)
        if (e.key == k) return true;
      return false;
    };
    // Keys become member names of the JSON object, so they must differ. Two fonts called Arial
    // with different programs become "Arial" and "Arial 2", and a third "Arial 3".
    std::string key = name;
    for (int n = 2; taken(key); ++n) key = name + " " + std::to_string(n);
    return key;
  }

  // Created on first need and then reused for each character without a font. unique_key keeps it
  // apart from a font of the file that is itself listed as Unnamed.
  int unknown_font() {
    if (unknown_ < 0) {
      FontEntry entry;
      entry.look = describe_font("Unnamed", FontHints{});
      entry.key = unique_key(entry.look.name);
      entries_.push_back(std::move(entry));
      unknown_ = static_cast<int>(entries_.size() - 1);
    }
    return unknown_;
  }

  fz_context* ctx_;
  // Held by reference, so the caller's limits must outlive the table.
  const LayoutLimits& limits_;
  std::map<fz_font*, int> seen_;
  std::vector<FontEntry> entries_;
  int unknown_ = -1;
};

std::string hex_color(int rgb) {
  // Room for the hash sign, six digits and the closing null. The mask drops everything above 24
  // bits, which keeps it to six digits: 0xFF00A0C8 becomes #00a0c8.
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", rgb & 0xFFFFFF);
  return text;
}

// The words of a page in the order the page's text runs: block by block, line by line.
bool page_words(fz_stext_page* text, FontTable& fonts, size_t max_words, std::vector<Word>& words) {
  std::vector<PlacedChar> line_chars;
  for (fz_stext_block* block = text->first_block; block; block = block->next) {
    if (block->type != FZ_STEXT_BLOCK_TEXT) continue;
    for (fz_stext_line* line = block->u.t.first_line; line; line = line->next) {
      line_chars.clear();
      for (fz_stext_char* ch = line->first_char; ch; ch = ch->next) {
        // A character on slanted text has a slanted quad; word building gets the upright box
        // around it.
        fz_rect box = fz_rect_from_quad(ch->quad);
        line_chars.push_back(PlacedChar{ch->c, box.x0, box.x1, box.y0, box.y1, ch->size, ch->color,
                                        fonts.index_of(ch->font)});
      }
      words_of_line(line_chars, words);
      // Tested after each line, so the list passes the limit by no more than one line's words
      // before the page is given up.
      if (words.size() > max_words) return false;
    }
  }
  return true;
}

void write_page(JsonOut& out, float width, const std::vector<Word>& words, const FontTable& fonts, bool first) {
  out.raw(first ? "{\"width\":" : ",{\"width\":");
  out.number(width);
  out.raw(",\"words\":[");
  for (size_t i = 0; i < words.size(); ++i) {
    const Word& w = words[i];
    out.raw(i == 0 ? "{\"text\":" : ",{\"text\":");
    out.string(w.text);
    out.raw(",\"x0\":");
    out.number(w.x0);
    out.raw(",\"x1\":");
    out.number(w.x1);
    out.raw(",\"top\":");
    out.number(w.top);
    out.raw(",\"bottom\":");
    out.number(w.bottom);
    out.raw(",\"size\":");
    out.number(w.size);
    out.raw(",\"color\":");
    out.string(hex_color(w.color));
    out.raw(",\"font\":");
    // `font` has to be an index handed out by index_of. The key written here is the one under
    // which write_fonts lists the font, so the two must stay the same.
    out.string(fonts.entries()[static_cast<size_t>(w.font)].key);
    out.raw("}");
  }
  out.raw("]}");
}

void write_fonts(JsonOut& out, const FontTable& fonts) {
  out.raw("\"fonts\":{");
  bool first = true;
  for (const FontEntry& f : fonts.entries()) {
    if (!first) out.raw(",");
    first = false;
    out.string(f.key);
    out.raw(":{\"substitute\":");
    out.string(f.look.substitute);
    out.raw(f.loadable ? ",\"loadable\":true,\"data\":" : ",\"loadable\":false");
    if (f.loadable) out.string(f.data);
    out.raw(f.look.bold ? ",\"bold\":true" : ",\"bold\":false");
    out.raw(f.look.italic ? ",\"italic\":true}" : ",\"italic\":false}");
  }
  out.raw("}");
}

// Any error other than lack of memory is put down to the file.
LayoutStatus status_of(int error) {
  return error == FZ_ERROR_MEMORY ? LayoutStatus::OutOfMemory : LayoutStatus::Damaged;
}

LayoutStatus write_pages(fz_context* ctx, fz_document* doc, const std::string& json_path, const LayoutLimits& limits) {
  int error = 0;
  if (fz_needs_password(ctx, doc)) return LayoutStatus::NeedsPassword;
  int pages = page_count(ctx, doc, &error);
  // A document with no pages counts as damaged even when the library raised no error.
  if (pages <= 0) return error ? status_of(error) : LayoutStatus::Damaged;
  JsonOut out(json_path);
  if (!out.ok()) return LayoutStatus::WriteFailed;
  FontTable fonts(ctx, limits);
  std::vector<Word> words;
  out.raw("{\"pages\":[");
  for (int i = 0; i < pages; ++i) {
    fz_rect bounds = fz_empty_rect;
    fz_stext_page* text = page_text(ctx, doc, i, &bounds, &error);
    if (!text) return status_of(error);
    words.clear();
    bool fits = page_words(text, fonts, limits.max_words_per_page, words);
    // Dropped before the early returns below. The words refer to fonts by index, and the table
    // holds its own references, so neither needs the page's text any more.
    fz_drop_stext_page(ctx, text);
    if (!fits) return LayoutStatus::TooManyWordsOnPage;
    write_page(out, bounds.x1 - bounds.x0, words, fonts, i == 0);
    // Testing after each page stops a huge document early instead of after all its pages have been
    // written.
    if (out.bytes() > limits.max_answer_bytes) return LayoutStatus::AnswerTooLarge;
    if (!out.ok()) return LayoutStatus::WriteFailed;
  }
  out.raw("],");
  write_fonts(out, fonts);
  out.raw("}\n");
  // The fonts were written after the last test in the loop, and Base64 makes each program a third
  // larger, so the size is tested once more.
  if (out.bytes() > limits.max_answer_bytes) return LayoutStatus::AnswerTooLarge;
  return out.finish() ? LayoutStatus::Ok : LayoutStatus::WriteFailed;
}

}  // namespace

LayoutStatus write_edit_layout(const std::string& pdf_path, const std::string& json_path, const LayoutLimits& limits) {
  fz_alloc_context alloc = budgeted_allocator(limits.memory_bytes);
  // The resource store (fonts, images) keeps at most a quarter of the budget.
  fz_context* ctx = fz_new_context(&alloc, nullptr, limits.memory_bytes / 4);
  if (!ctx) return LayoutStatus::OutOfMemory;
  // Empty callbacks keep the library's messages about odd files off standard error; the caller
  // learns of failures through the status alone.
  fz_set_warning_callback(ctx, [](void*, const char*) {}, nullptr);
  fz_set_error_callback(ctx, [](void*, const char*) {}, nullptr);
  int error = 0;
  fz_document* doc = open_document(ctx, pdf_path.c_str(), &error);
  LayoutStatus status = doc ? write_pages(ctx, doc, json_path, limits) : status_of(error);
  // The document needs its context to be released, so the context goes last. Dropping a null
  // document does nothing, so a failed open needs no branch.
  fz_drop_document(ctx, doc);
  fz_drop_context(ctx);
  return status;
}

}  // namespace quillet::layout
