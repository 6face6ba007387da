#pragma once
// The window-shell operations the interface calls through the same IPC path as the host
// commands, under names starting with "shell.".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace quillet::platform {

enum class ShellOp {
    Minimize,
    ToggleMaximize,
    IsMaximized,
    CloseRequest,
    Destroy,
    StartDrag,
    SetZoom,
    Version,
    OpenDialog,
    SaveDialog,
    Ready,
};

bool is_shell_command(std::string_view command);
std::optional<ShellOp> shell_op_named(std::string_view command);

// shell.set_zoom {factor}: a finite number in (0, 10].
core::Result<double> zoom_factor_from_args(const std::string& command, const std::string& args_json);

struct DialogFilter {
    std::string name;
    std::vector<std::string> extensions;  // without dots
};

struct OpenDialogOptions {
    bool multiple = false;
    bool directory = false;
    std::vector<DialogFilter> filters;
    std::optional<std::string> default_path;
};

struct SaveDialogOptions {
    std::vector<DialogFilter> filters;
    std::optional<std::string> default_path;
};

// Absent or null options take their defaults; a present option of the wrong type is an
// argument error naming it.
core::Result<OpenDialogOptions> open_dialog_options(const std::string& command, const std::string& args_json);
core::Result<SaveDialogOptions> save_dialog_options(const std::string& command, const std::string& args_json);

// A glob matching the extension in any letter case ("pdf" -> "*.[pP][dD][fF]"), since
// GTK 3 file filter patterns are case-sensitive.
std::string extension_glob(const std::string& extension);

// null when nothing was chosen; otherwise one path, or a list when several were allowed,
// each in the interface's text form (core/path_text.h). Dialog options' defaultPath comes
// in that form too and is given to the dialogs as bytes.
std::string dialog_result_json(const std::vector<std::string>& paths, bool multiple);

}  // namespace quillet::platform
