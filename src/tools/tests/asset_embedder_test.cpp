// The embedder on real folders: what it embeds, that the blobs decode to the files, and
// that an unchanged interface leaves the generated sources untouched.
#include "asset_embedder.h"

#include <brotli/decode.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace quillet::tools {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& content) {
    // Creates missing parents, so nested paths such as wasm/openjpeg.wasm need no setup by the
    // caller.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// `original_size` is the output capacity: decoding fails if it is too small, and a larger value is
// trimmed to the bytes actually produced.
std::string brotli_decode(const std::string& compressed, std::size_t original_size) {
    std::string out(original_size, '\0');
    std::size_t size = out.size();
    const auto status = BrotliDecoderDecompress(compressed.size(), reinterpret_cast<const uint8_t*>(compressed.data()),
                                                &size, reinterpret_cast<uint8_t*>(out.data()));
    EXPECT_EQ(status, BROTLI_DECODER_RESULT_SUCCESS);
    out.resize(size);
    return out;
}

// Gives each test a fresh input folder, dist_, and an output path, out_, which is not created
// here, so the embedder has to make it. Output stays between embed() calls within one test, which
// is what the reuse and cleanup tests depend on.
class AssetEmbedderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quillet-embed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        dist_ = root_ / "dist";
        out_ = root_ / "generated";
        // A script large enough that the window size matters, and incompressible bytes.
        std::string script;
        for (int i = 0; i < 20000; ++i) script += "export const value" + std::to_string(i % 97) + " = " + std::to_string(i) + ";\n";
        // A fixed seed yields the same bytes in each run, so a failure can be reproduced.
        std::mt19937 random(7);
        std::string noise(50000, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        write_file(dist_ / "index.html", "<!doctype html><title>Quillet PDF</title><div id=\"root\"></div>");
        write_file(dist_ / "assets/index-ab12.js", script);
        write_file(dist_ / "assets/index-ab12.js.map", "{\"version\":3}");
        write_file(dist_ / "wasm/openjpeg.wasm", noise);
        write_file(dist_ / "icon-128.png", std::string("\x89PNG\r\n\x1a\n", 8));
    }
    void TearDown() override { fs::remove_all(root_); }

    using Result = core::Result<EmbedSummary>;
    Result embed(bool allow_missing = false) { return embed_interface({dist_, out_, allow_missing}); }

    fs::path root_, dist_, out_;
};

TEST_F(AssetEmbedderTest, CollectsFilesAsSortedUrlPathsWithoutSourceMaps) {
    auto files = collect_interface_files(dist_);
    ASSERT_TRUE(files.ok());
    std::vector<std::string> paths;
    for (const auto& file : files.value()) paths.push_back(file.url_path);
    // Order is bytewise on the URL path: "/icon-128.png" precedes "/index.html" because 'c' sorts
    // before 'n'.
    EXPECT_EQ(paths, (std::vector<std::string>{"/assets/index-ab12.js", "/icon-128.png", "/index.html",
                                               "/wasm/openjpeg.wasm"}));
}

TEST_F(AssetEmbedderTest, BlobsDecodeToTheOriginalFilesAndTheTableNamesThem) {
    auto summary = embed();
    ASSERT_TRUE(summary.ok()) << summary.error().message;
    EXPECT_EQ(summary.value().files, 4u);
    EXPECT_EQ(summary.value().compressed_now, 4u);
    // Compares totals because the random bytes cannot shrink; the repetitive script has to make up
    // for them.
    EXPECT_LT(summary.value().compressed_bytes, summary.value().original_bytes);

    for (const char* path : {"index.html", "assets/index-ab12.js", "wasm/openjpeg.wasm", "icon-128.png"}) {
        const std::string original = read_file(dist_ / path);
        // The blob folder is itself called "assets" and the URL path is appended to it, so
        // "/assets/index-ab12.js" ends up at assets/assets/index-ab12.js.br.
        const std::string blob = read_file(out_ / "assets" / (std::string(path) + ".br"));
        EXPECT_EQ(brotli_decode(blob, original.size()), original) << path;
    }
    EXPECT_FALSE(fs::exists(out_ / "assets/assets/index-ab12.js.map.br"));

    const std::string table = read_file(out_ / "embedded_assets.cpp");
    // The original size is the last field of a table row, so the closing "u}" keeps this from
    // matching the compressed size, which is followed by "u, ".
    const std::string js_size = std::to_string(read_file(dist_ / "assets/index-ab12.js").size()) + "u}";
    EXPECT_NE(table.find("\"/assets/index-ab12.js\""), std::string::npos);
    EXPECT_NE(table.find(js_size), std::string::npos);
    EXPECT_NE(table.find("std::span<const EmbeddedAsset> embedded_assets()"), std::string::npos);
    const std::string assembly = read_file(out_ / "embedded_assets.S");
    EXPECT_NE(assembly.find(".incbin \"" + (out_ / "assets/index.html.br").string() + "\""), std::string::npos);
    EXPECT_NE(assembly.find(".section .rodata"), std::string::npos);
    EXPECT_NE(assembly.find(".note.GNU-stack"), std::string::npos);
}

TEST_F(AssetEmbedderTest, UnchangedInterfaceRewritesNothingAndCompressesNothing) {
    ASSERT_TRUE(embed().ok());
    // Taken after the first run; since write_if_changed replaces a file only when its content
    // differs, equal times later mean it was left alone.
    const auto asm_time = fs::last_write_time(out_ / "embedded_assets.S");
    const auto table_time = fs::last_write_time(out_ / "embedded_assets.cpp");
    const auto blob_time = fs::last_write_time(out_ / "assets/assets/index-ab12.js.br");
    // The interface build rewrites every file even when nothing changed.
    write_file(dist_ / "assets/index-ab12.js", read_file(dist_ / "assets/index-ab12.js"));

    auto again = embed();
    ASSERT_TRUE(again.ok());
    // Reuse depends on the size and fingerprint in the note beside the blob, not on modification
    // times, so the rewritten script still counts as unchanged.
    EXPECT_EQ(again.value().compressed_now, 0u);
    EXPECT_EQ(fs::last_write_time(out_ / "embedded_assets.S"), asm_time);
    EXPECT_EQ(fs::last_write_time(out_ / "embedded_assets.cpp"), table_time);
    EXPECT_EQ(fs::last_write_time(out_ / "assets/assets/index-ab12.js.br"), blob_time);
}

TEST_F(AssetEmbedderTest, ChangedFileOfTheSameSizeChangesTheAssemblyText) {
    ASSERT_TRUE(embed().ok());
    const std::string before = read_file(out_ / "embedded_assets.S");
    // Only one letter differs, so the original size cannot reveal the change; the fingerprint has
    // to.
    write_file(dist_ / "index.html", "<!doctype html><title>Quillet PDX</title><div id=\"root\"></div>");
    auto again = embed();
    ASSERT_TRUE(again.ok());
    // The other three files still match their notes and keep their blobs.
    EXPECT_EQ(again.value().compressed_now, 1u);
    EXPECT_NE(read_file(out_ / "embedded_assets.S"), before) << "the object must be rebuilt to pick up the new blob";
    // 64 is just a capacity: the page has 62 bytes, and the decoder's result is trimmed to that.
    EXPECT_EQ(brotli_decode(read_file(out_ / "assets/index.html.br"), 64), read_file(dist_ / "index.html"));
}

TEST_F(AssetEmbedderTest, FilesThatLeftTheInterfaceLoseTheirBlobs) {
    ASSERT_TRUE(embed().ok());
    // Imitates a rebuild in which an edit gave the script a new hashed name.
    fs::remove(dist_ / "assets/index-ab12.js");
    write_file(dist_ / "assets/index-cd34.js", "export {};");
    ASSERT_TRUE(embed().ok());
    // The second run deletes whatever in the blob folder does not belong to a current file,
    // including the old blob's note.
    EXPECT_FALSE(fs::exists(out_ / "assets/assets/index-ab12.js.br"));
    EXPECT_TRUE(fs::exists(out_ / "assets/assets/index-cd34.js.br"));
    EXPECT_EQ(read_file(out_ / "embedded_assets.cpp").find("index-ab12"), std::string::npos);
}

TEST_F(AssetEmbedderTest, MissingStartPageFailsUnlessAllowed) {
    fs::remove(dist_ / "index.html");
    auto refused = embed();
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().message.find("index.html"), std::string::npos);
    // The start page check comes before any output is created, so a refused run leaves no
    // generated sources.
    EXPECT_FALSE(fs::exists(out_ / "embedded_assets.cpp"));

    // With the whole folder gone, embed_interface skips collecting and continues with an empty
    // list, whereas collect_interface_files called directly would return an error.
    fs::remove_all(dist_);
    auto allowed = embed(true);
    ASSERT_TRUE(allowed.ok());
    EXPECT_EQ(allowed.value().files, 0u);
    // C++ has no zero-length arrays, so an empty table is generated as a function returning an
    // empty span.
    EXPECT_NE(read_file(out_ / "embedded_assets.cpp").find("return {};"), std::string::npos);
}

TEST(TableSource, EscapesPathsIntoValidLiterals) {
    // Only the fields are formatted, so /tmp/x.br need not exist. The bytes C3 A9 become \303\251;
    // an octal escape ends after three digits, so following characters can never be absorbed into
    // it, as they could with a hex escape.
    const std::string table = table_source({{"/a \"b\"\\c\xc3\xa9.js", "/tmp/x.br", 1, 2, 0}});
    EXPECT_NE(table.find(R"("/a \"b\"\\c\303\251.js")"), std::string::npos) << table;
}

}  // namespace
}  // namespace quillet::tools
