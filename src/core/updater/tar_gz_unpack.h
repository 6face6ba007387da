#pragma once
// Unpacks a release archive (.tar.gz, ustar with GNU long names or pax paths) into an empty
// folder, refusing anything that could reach outside it: absolute names, ".." parts, links
// whose target leaves the folder, entries through a link, hard links, devices, duplicates.
// On failure the caller removes the folder; nothing here touches anything outside it.
#include <cstdint>
#include <string>

#include "../result.h"

namespace quillet::core::updater {

struct UnpackLimits {
    std::uint64_t max_total_bytes = 2ull << 30;  // the sum of the files' sizes
    std::uint64_t max_entries = 10000;
};

Status unpack_tar_gz(const std::string& archive_path, const std::string& into_folder, const UnpackLimits& limits = {});

}  // namespace quillet::core::updater
