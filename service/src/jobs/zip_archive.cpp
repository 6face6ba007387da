/*
 * Writes archives of uncompressed entries into a string, and adds up the directory of a given
 * archive without unpacking it. make_zip builds the local entries and the central directory side
 * by side, then appends the directory and the end record that points to it. inspect_zip goes the
 * other way, from the end record to the directory and through its entries. The little-endian read
 * helpers check no bounds, so a caller must test sizes first.
 */
#include "jobs/zip_archive.h"

#include <zlib.h>

namespace quillet::jobs {
namespace {

void put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}
// The casts to uint8_t matter where char is signed: a byte of 0xFF would otherwise become -1 and
// set all the higher bits.
uint32_t get16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) | (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8);
}
uint32_t get32(const std::string& s, size_t at) { return get16(s, at) | (get16(s, at + 2) << 16); }

}  // namespace

std::string make_zip(const std::vector<ZipEntry>& entries) {
  std::string out, directory;
  for (const auto& e : entries) {
    uint32_t crc = static_cast<uint32_t>(::crc32(0L, reinterpret_cast<const Bytef*>(e.bytes.data()),
                                                 static_cast<uInt>(e.bytes.size())));
    // Taken before the header is appended, since the directory must give the position where this
    // entry's local header begins.
    uint32_t offset = static_cast<uint32_t>(out.size());
    uint32_t size = static_cast<uint32_t>(e.bytes.size());
    // Local header: version 2.0, UTF-8 names (bit 11), stored, a fixed 1980 date.
    put32(out, 0x04034b50);
    put16(out, 20);
    put16(out, 0x0800);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0x21);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<uint32_t>(e.name.size()));
    put16(out, 0);
    out += e.name;
    out += e.bytes;

    put32(directory, 0x02014b50);
    put16(directory, 20);
    put16(directory, 20);
    put16(directory, 0x0800);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0x21);
    put32(directory, crc);
    put32(directory, size);
    put32(directory, size);
    put16(directory, static_cast<uint32_t>(e.name.size()));
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, 0);
    put32(directory, offset);
    directory += e.name;
  }
  uint32_t directory_at = static_cast<uint32_t>(out.size());
  out += directory;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(entries.size()));
  put16(out, static_cast<uint32_t>(entries.size()));
  put32(out, static_cast<uint32_t>(directory.size()));
  put32(out, directory_at);
  put16(out, 0);
  return out;
}

ZipSummary inspect_zip(const std::string& bytes) {
  ZipSummary summary;
  if (bytes.size() < 22) return summary;
  // The end record sits in the last 22 + 65535 bytes (its comment may be that long).
  size_t lowest = bytes.size() > 22 + 65535 ? bytes.size() - 22 - 65535 : 0;
  size_t end = std::string::npos;
  // Starts one too high because the condition decrements after its test: with 100 bytes the first
  // position tried is 78, and `lowest` itself is the last.
  for (size_t at = bytes.size() - 22 + 1; at-- > lowest;)
    if (get32(bytes, at) == 0x06054b50) {
      end = at;
      break;
    }
  if (end == std::string::npos) return summary;
  size_t count = get16(bytes, end + 10);
  size_t at = get32(bytes, end + 16);
  // A ZIP64 archive marks its counts with all ones; treat it as unreadable here.
  if (count == 0xffff || at == 0xffffffff) return summary;
  for (size_t i = 0; i < count; ++i) {
    // A directory that breaks off returns with `valid` still false but with the sums gathered so
    // far, so callers must look at `valid` first.
    if (at + 46 > bytes.size() || get32(bytes, at) != 0x02014b50) return summary;
    if (get16(bytes, at + 8) & 1) summary.encrypted = true;
    summary.compressed += get32(bytes, at + 20);
    summary.uncompressed += get32(bytes, at + 24);
    // Each record is 46 fixed bytes plus name, extra field and comment; with a 10-byte name alone
    // the next one begins 56 bytes on.
    at += 46 + get16(bytes, at + 28) + get16(bytes, at + 30) + get16(bytes, at + 32);
  }
  summary.entries = count;
  summary.valid = true;
  return summary;
}

}  // namespace quillet::jobs
