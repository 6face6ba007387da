#pragma once
// core::Desktop on a freedesktop system: GIO's default handlers, the file manager's D-Bus
// interface, and xdg-mime.
#include "core/desktop.h"

namespace quillet::platform {

class GioDesktop final : public core::Desktop {
public:
    // Paths become file:// URIs here; anything with a scheme is launched as given.
    bool launch_default(const std::string& path_or_uri) override;
    // org.freedesktop.FileManager1.ShowItems; the containing folder when no file manager answers.
    bool show_in_folder(const std::string& path) override;
    // `xdg-mime default com.quillet.pdf.desktop application/pdf`, not waited for.
    bool make_default_pdf_app() override;
};

}  // namespace quillet::platform
