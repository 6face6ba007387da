#pragma once
// The system's open, folder and save dialogs. They run without blocking the main loop and
// hand their answer (the chosen paths; none when cancelled) to a callback.
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "protocol/shell_command.h"

namespace quillet::platform {

using DialogCallback = std::function<void(std::vector<std::string> paths)>;

class FileDialogs {
public:
    void set_parent(GtkWindow* parent) { parent_ = parent; }
    void open(const OpenDialogOptions& options, DialogCallback done);
    void save(const SaveDialogOptions& options, DialogCallback done);

private:
    GtkWindow* parent_ = nullptr;
};

}  // namespace quillet::platform
