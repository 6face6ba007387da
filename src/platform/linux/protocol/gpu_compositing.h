#pragma once
// Whether the web view composites its page on the GPU. Without a GPU, Mesa runs GL in
// software (llvmpipe): WebKit's GPU compositing and canvas then emulate a graphics card on
// the same two or four cores that run PDF.js, and the viewer stalls for hundreds of
// milliseconds while pages and thumbnails are drawn. Painting on the CPU is faster there.
#include <optional>
#include <string>
#include <string_view>

namespace quillet::platform {

enum class Compositing {
    WebKitDefault,  // leave WebKit's own choice (GPU compositing where GL works)
    Cpu,            // no GPU compositing: the page is painted on the CPU
};

// `override_value` is QUILLET_GPU_COMPOSITING when set: "on" keeps WebKit's default, "off"
// paints on the CPU, anything else (or "auto") decides by whether the machine has a GPU.
Compositing choose_compositing(bool has_gpu, std::optional<std::string_view> override_value);

// True when `dri_folder` (normally /dev/dri) holds a render node ("renderD128"…): the
// device through which Mesa and the proprietary drivers offer GL on a real GPU.
bool has_gpu_render_node(const std::string& dri_folder);

}  // namespace quillet::platform
