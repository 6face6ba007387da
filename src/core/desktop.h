#pragma once
// What the host asks of the desktop it runs on. The portable commands decide what to
// launch; a platform backend (GIO on Linux) only starts it and never waits for it.
#include <string>

namespace quillet::core {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a URI with the user's default handler: "file://…" (percent-encoded) for local
    // files and folders, "https://…" or "http://…" for links. false: nothing could be started.
    virtual bool launch_default(const std::string& path_or_uri) = 0;
    // Shows the file selected in the file manager (or at least its folder). `path` is an
    // absolute local path, passed whole.
    virtual bool show_in_folder(const std::string& path) = 0;
    // Makes this application the default for PDF files.
    virtual bool make_default_pdf_app() = 0;
};

}  // namespace quillet::core
