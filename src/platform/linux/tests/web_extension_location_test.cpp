// Finding the web-process extension from the binary's path, in a build and installed.
#include "protocol/web_extension_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quillet::platform {
namespace {

namespace fs = std::filesystem;

class WebExtensionLocation : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and is copied to root_ only after the call.
        char pattern[] = "/tmp/quillet-webext-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    // Creates the parent folders as needed. The file is not a loadable module; the lookup under
    // test only has to find it by name.
    void place(const fs::path& folder, const char* name = kWebExtensionFile) {
        fs::create_directories(root_ / folder);
        std::ofstream(root_ / folder / name) << "module";
    }

    fs::path root_;
};

TEST_F(WebExtensionLocation, FindsTheExtensionBesideABuildOrUnderTheInstallPrefix) {
    struct Case {
        const char* what;
        std::vector<fs::path> placed;
        const char* binary;
        std::optional<fs::path> expected;
    };
    // All paths are relative to the temporary root. When both layouts are present, the folder
    // beside the binary must win over the one under the prefix.
    const Case cases[] = {
        {"build layout", {"build/webext"}, "build/quillet-pdf", fs::path("build/webext")},
        {"installed layout", {"usr/lib/quillet-pdf/webext"}, "usr/bin/quillet-pdf",
         fs::path("usr/lib/quillet-pdf/webext")},
        {"both: the build's own first", {"usr/bin/webext", "usr/lib/quillet-pdf/webext"}, "usr/bin/quillet-pdf",
         fs::path("usr/bin/webext")},
        {"none", {}, "usr/bin/quillet-pdf", std::nullopt},
        {"another binary's prefix", {"opt/lib/quillet-pdf/webext"}, "usr/bin/quillet-pdf", std::nullopt},
    };
    for (const Case& c : cases) {
        for (const auto& folder : c.placed) place(folder);
        // The binary itself is never created, so the lookup has to work from its path text alone.
        const auto found = web_extension_folder_for((root_ / c.binary).string());
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.what;
        if (found) {
            // Paths compare element by element, so a result that still held "bin/.." would fail
            // here.
            EXPECT_EQ(fs::path(*found), (root_ / *c.expected).lexically_normal()) << c.what;
        }
        // Each case starts from an empty root. Otherwise usr/bin/webext from the third case would
        // still be found in the fourth, which expects nothing.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
}

// The right folder holding the wrong file gives no result: the extension's own file name decides.
TEST_F(WebExtensionLocation, AFolderWithoutTheExtensionFileDoesNotCount) {
    place("build/webext", "other.so");
    EXPECT_EQ(web_extension_folder_for((root_ / "build/quillet-pdf").string()), std::nullopt);
}

}  // namespace
}  // namespace quillet::platform
