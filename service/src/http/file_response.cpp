/*
 * Streams files from disk as response bodies and builds the header that names a download. The file
 * is opened before the response is touched and stays open as long as the content provider holds
 * it.
 */
#include "http/file_response.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/text.h"

namespace quillet::http {

bool set_file_body(httplib::Response& res, const std::string& path, const std::string& content_type) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  auto stream = std::make_shared<std::ifstream>(path, std::ios::binary);
  if (ec || !*stream) return false;
  res.set_content_provider(static_cast<size_t>(size), content_type,
                           [stream](size_t offset, size_t length, httplib::DataSink& sink) {
                             char buffer[64 * 1024];
                             // Each range starts afresh, whatever an earlier read left behind.
                             stream->clear();
                             stream->seekg(static_cast<std::streamoff>(offset));
                             // At most 64 KiB go out per call; the server calls again with a
                             // higher offset until the range is done.
                             const size_t n = std::min(length, sizeof buffer);
                             stream->read(buffer, static_cast<std::streamsize>(n));
                             // Nothing read, for instance because the file shrank, ends the
                             // transfer with false.
                             if (stream->gcount() <= 0) return false;
                             sink.write(buffer, static_cast<size_t>(stream->gcount()));
                             return true;
                           });
  return true;
}

std::string attachment_disposition(const std::string& name) {
  std::string ascii;
  // Works byte by byte, so "é", two bytes in UTF-8, becomes two underscores in the fallback name.
  for (unsigned char c : name) ascii += (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') ? static_cast<char>(c) : '_';
  return "attachment; filename=\"" + ascii + "\"; filename*=UTF-8''" + text::url_encode(name);
}

}  // namespace quillet::http
