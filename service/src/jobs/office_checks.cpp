/*
 * Decides from the leading bytes whether an upload is what its extension claims, and returns a
 * refusal sentence or an empty string to accept it. The zip-based formats then go through
 * inspect_zip, whose totals come from the archive's directory, so nothing is unpacked here. The
 * older binary formats and RTF are judged by their signature alone.
 */
#include "jobs/office_checks.h"

#include "jobs/zip_archive.h"

namespace quillet::jobs {
namespace {

const std::string kZipMagic("PK\x03\x04", 4);
const std::string kCompoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

bool is_zip_format(const std::string& ext) {
  return ext == "docx" || ext == "xlsx" || ext == "pptx" || ext == "odt" || ext == "ods" || ext == "odp";
}

}  // namespace

std::string check_office_file(const std::string& bytes, const std::string& ext) {
  const std::string damaged = "This file is damaged or is not a ." + ext + " file.";
  const std::string locked = "This file is protected by a password. Remove the password in its Office app, then try again.";
  if (bytes.empty()) return damaged;
  if (is_zip_format(ext)) {
    // Office keeps a password-protected document in a compound file instead of a zip.
    if (bytes.compare(0, kCompoundMagic.size(), kCompoundMagic) == 0) return locked;
    if (bytes.compare(0, kZipMagic.size(), kZipMagic) != 0) return damaged;
    ZipSummary zip = inspect_zip(bytes);
    if (!zip.valid || zip.entries == 0) return damaged;
    if (zip.encrypted) return locked;
    // More than 512 MiB is refused outright. Between 64 and 512 MiB the ratio decides: 100 MiB
    // from 2 MiB passes (50), from half a MiB it does not (200).
    bool expands_too_far = zip.uncompressed > kMaxExpandedOfficeBytes ||
                           (zip.uncompressed > (uint64_t{64} << 20) && zip.uncompressed > zip.compressed * 100);
    if (expands_too_far) return "This file expands to far more data than a document holds, so it was not converted.";
    return "";
  }
  if (ext == "doc" || ext == "xls" || ext == "ppt")
    return bytes.compare(0, kCompoundMagic.size(), kCompoundMagic) == 0 ? "" : damaged;
  if (ext == "rtf") return bytes.compare(0, 5, "{\\rtf") == 0 ? "" : damaged;
  return damaged;
}

}  // namespace quillet::jobs
