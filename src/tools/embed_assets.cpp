// Build tool: embeds the built interface into the executable.
//   embed_assets <interface folder> <output folder> [--allow-missing-start-page]
#include <cstdio>
#include <cstring>

#include "asset_embedder.h"

// Exit status is 2 for wrong arguments, 1 when embedding fails and 0 otherwise, including when
// nothing was embedded.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--allow-missing-start-page") != 0)) {
        std::fprintf(stderr, "usage: embed_assets <interface folder> <output folder> [--allow-missing-start-page]\n");
        return 2;
    }
    quillet::tools::EmbedOptions options;
    options.interface_root = argv[1];
    options.output_dir = argv[2];
    // The check above accepts a fourth argument only if it is this flag, so the count alone
    // decides.
    options.allow_missing_start_page = argc == 4;

    auto summary = quillet::tools::embed_interface(options);
    if (!summary) {
        std::fprintf(stderr, "embed_assets: %s\n", summary.error().message.c_str());
        return 1;
    }
    const auto& s = summary.value();
    // Reachable only with the flag, since otherwise a missing index.html has already failed the
    // run.
    if (s.files == 0) std::fprintf(stderr, "embed_assets: warning: no interface files embedded\n");
    std::printf("embed_assets: %zu files, %zu recompressed, %zu -> %zu bytes\n", s.files, s.compressed_now,
                s.original_bytes, s.compressed_bytes);
    return 0;
}
