/*
 * Checks which file the asset table serves for a request path, and with which type and content.
 * Tests fill an AssetTableBuilder, build an AssetTable from it and compare the path, MIME type and
 * body that serve() gives. Because most unknown or broken requests end at the start page and not
 * in an error, the tests look at the served path as well as at whether there is an answer. Damaged
 * entries go in through add_raw, which takes the stored bytes and the recorded size separately.
 */
#include "asset_table.h"

#include <gtest/gtest.h>

#include "support/brotli_blob.h"

namespace quillet::core {
namespace {

using testing::AssetTableBuilder;

// The start page's content, by which the fallback tests recognise it.
const std::string kStart = "<!doctype html><title>Quillet PDF</title><div id=\"root\"></div>";

// The files most tests share: one stored under its exact path, one reached by adding ".html", one
// by adding "/index.html", one with zero bytes inside and one that is empty.
AssetTableBuilder interface_files() {
    AssetTableBuilder files;
    files.add("/index.html", kStart)
        .add("/assets/index-ab12.js", "console.log('app')")
        .add("/wasm/openjpeg.wasm", std::string("\0asm\x01\0\0\0", 8))
        .add("/licenses.html", "<p>licences</p>")
        .add("/docs/index.html", "<p>docs</p>")
        .add("/empty.txt", "");
    return files;
}

// Each request here names a stored path exactly, so the served path equals the request.
TEST(AssetTable, ServesEachPathDecompressedWithItsType) {
    auto files = interface_files();
    const AssetTable table(files.table());
    const struct {
        const char* request;
        const char* served_path;
        const char* mime;
    } cases[] = {
        {"/index.html", "/index.html", "text/html; charset=utf-8"},
        {"/assets/index-ab12.js", "/assets/index-ab12.js", "text/javascript"},
        {"/wasm/openjpeg.wasm", "/wasm/openjpeg.wasm", "application/wasm"},
        {"/empty.txt", "/empty.txt", "text/plain; charset=utf-8"},
    };
    for (const auto& c : cases) {
        const auto served = table.serve(c.request);
        ASSERT_TRUE(served.has_value()) << c.request;
        EXPECT_EQ(served->path, c.served_path);
        EXPECT_EQ(served->mime_type, c.mime);
    }
    // The explicit length 8 matters: the content starts with a zero byte, and a plain literal
    // would compare as an empty string.
    EXPECT_EQ(table.serve("/wasm/openjpeg.wasm")->body, std::string("\0asm\x01\0\0\0", 8));
    // An empty file is a real answer with an empty body, not a missing one.
    EXPECT_EQ(table.serve("/empty.txt")->body, "");
    EXPECT_TRUE(table.serve("/index.html")->is_html());
    EXPECT_FALSE(table.serve("/assets/index-ab12.js")->is_html());
}

// The exact path comes first, then the two suffixes, then the start page. "/licenses?x=1" loses
// its query, finds no "/licenses" and ends at "/licenses.html"; "%2D" decodes to "-" before the
// lookup.
TEST(AssetTable, FallsBackInTheFixedOrder) {
    auto files = interface_files();
    const AssetTable table(files.table());
    const struct {
        const char* request;
        const char* served_path;
    } cases[] = {
        {"/licenses", "/licenses.html"},             // path + ".html"
        {"/docs", "/docs/index.html"},               // path + "/index.html"
        {"/docs/", "/docs/index.html"},
        {"/", "/index.html"},
        {"", "/index.html"},
        {"/no/such/page", "/index.html"},            // start page for anything unknown
        {"/assets/missing.js", "/index.html"},
        {"/assets/index-ab12.js?v=3#top", "/assets/index-ab12.js"},  // query and fragment ignored
        {"/licenses?x=1", "/licenses.html"},
        {"/assets/index%2Dab12.js", "/assets/index-ab12.js"},       // escapes decoded
        {"assets/index-ab12.js", "/assets/index-ab12.js"},
    };
    for (const auto& c : cases) {
        const auto served = table.serve(c.request);
        ASSERT_TRUE(served.has_value()) << c.request;
        EXPECT_EQ(served->path, c.served_path) << c.request;
    }
}

// Most of these would reach a stored file if the odd part were resolved or dropped:
// "/assets/index-ab12.js%" without its last character is a real path. "%2e%2e" is ".." once
// decoded, "%zz" is not hexadecimal and "%00" is a zero byte.
TEST(AssetTable, PathsThatClimbOrAreMalformedGetTheStartPage) {
    auto files = interface_files();
    const AssetTable table(files.table());
    // ".." is never resolved: "/docs/../licenses.html" does not reach "/licenses.html".
    for (const char* request : {"/docs/../licenses.html", "/docs/../assets/index-ab12.js",
                                "/assets/%2e%2e/index-ab12.js", "/..",
                                "/assets/index-ab12.js%", "/assets/index-ab12.js%zz", "/assets/index%00.js"}) {
        const auto served = table.serve(request);
        ASSERT_TRUE(served.has_value()) << request;
        EXPECT_EQ(served->path, "/index.html") << request;
        EXPECT_EQ(served->body, kStart);
    }
}

// The content is 17 bytes long, so the recorded sizes 5 and 4096 are wrong while their streams are
// whole. For cut.js the size 17 is right and the stream is cut in half. "/guide" exists but is
// damaged: it must lead straight to the start page, although "/guide.html" is intact.
TEST(AssetTable, ADamagedEntryIsNeverHalfServed) {
    AssetTableBuilder files = interface_files();
    const std::string good = testing::brotli_compress("export default 1;");
    files.add_raw("/assets/garbage.js", "not a brotli stream at all", 40)
        .add_raw("/assets/short.js", good, 5)          // recorded size smaller than the content
        .add_raw("/assets/long.js", good, 4096)        // recorded size larger than the content
        .add_raw("/assets/cut.js", good.substr(0, good.size() / 2), 17)
        .add_raw("/guide", "damaged", 12)
        .add("/guide.html", "<p>a later fallback is not tried</p>");
    const AssetTable table(files.table());
    for (const char* request : {"/assets/garbage.js", "/assets/short.js", "/assets/long.js", "/assets/cut.js", "/guide"}) {
        const auto served = table.serve(request);
        ASSERT_TRUE(served.has_value()) << request;
        EXPECT_EQ(served->path, "/index.html") << request;
        EXPECT_EQ(served->body, kStart);
    }
}

// The start page is the last resort, so without one an unknown path gives no value, while
// "/assets/a.js" is still served. A damaged start page counts as none, and so does an empty table.
TEST(AssetTable, NothingWithoutAUsableStartPage) {
    AssetTableBuilder no_start;
    no_start.add("/assets/a.js", "a");
    EXPECT_FALSE(AssetTable(no_start.table()).serve("/missing").has_value());
    EXPECT_TRUE(AssetTable(no_start.table()).serve("/assets/a.js").has_value());

    AssetTableBuilder broken_start;
    broken_start.add_raw("/index.html", "garbage", 10);
    EXPECT_FALSE(AssetTable(broken_start.table()).serve("/index.html").has_value());

    EXPECT_FALSE(AssetTable({}).serve("/").has_value());
}

}  // namespace
}  // namespace quillet::core
