#pragma once
// Just enough of the ZIP format for the service: writing archives of stored entries (page
// pictures are already compressed; spreadsheets are small), and reading an uploaded
// archive's central directory to refuse damaged files and zip bombs before a converter
// opens them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillet::jobs {

struct ZipEntry {
  std::string name;
  std::string bytes;
};

std::string make_zip(const std::vector<ZipEntry>& entries);

struct ZipSummary {
  bool valid = false;  // a central directory was found and read to its end
  size_t entries = 0;
  uint64_t compressed = 0;
  uint64_t uncompressed = 0;  // as the archive declares it
  bool encrypted = false;     // an entry uses ZIP encryption
};

ZipSummary inspect_zip(const std::string& bytes);

}  // namespace quillet::jobs
