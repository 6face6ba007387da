/*
 * Checks the two steps behind the compositing mode: looking for a GPU render node by name in a
 * device folder, and combining that answer with an optional override word. The first uses a
 * temporary folder, so the result does not depend on the machine's hardware.
 */
#include "protocol/gpu_compositing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include <unistd.h>

namespace quillet::platform {
namespace {

TEST(GpuCompositing, ChoosesByGpuUnlessOverridden) {
    struct Case {
        bool has_gpu;
        std::optional<std::string_view> override_value;
        Compositing expected;
    };
    // Only "on" and "off" overrule the GPU. No override, "auto", an empty word and an unknown word
    // all leave the choice to has_gpu.
    const Case cases[] = {
        {true, std::nullopt, Compositing::WebKitDefault},
        {false, std::nullopt, Compositing::Cpu},
        {true, "auto", Compositing::WebKitDefault},
        {false, "auto", Compositing::Cpu},
        {false, "on", Compositing::WebKitDefault},
        {true, "off", Compositing::Cpu},
        {false, "", Compositing::Cpu},
        {true, "yes please", Compositing::WebKitDefault},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(choose_compositing(c.has_gpu, c.override_value), c.expected)
            << "gpu " << c.has_gpu << ", override " << (c.override_value ? *c.override_value : "(none)");
    }
}

TEST(GpuCompositing, FindsARenderNodeAmongTheDeviceNames) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart, and removing leftovers first makes the
    // missing-folder check below meaningful.
    const fs::path dri = fs::temp_directory_path() / ("quillet-dri-" + std::to_string(::getpid()));
    fs::remove_all(dri);
    EXPECT_FALSE(has_gpu_render_node(dri.string())) << "a missing folder means no GPU";

    fs::create_directories(dri / "by-path");
    std::ofstream(dri / "card0").put('\n');
    EXPECT_FALSE(has_gpu_render_node(dri.string())) << "a display card alone offers no render node";

    // An ordinary file is enough, because the name is what counts.
    std::ofstream(dri / "renderD128").put('\n');
    EXPECT_TRUE(has_gpu_render_node(dri.string()));
    fs::remove_all(dri);
}

}  // namespace
}  // namespace quillet::platform
