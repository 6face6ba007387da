/*
 * Maps "shell." command names to operations, and turns their JSON arguments into typed options and
 * the chosen paths back into JSON. Each argument parser starts with args_object() and then reads
 * members through the optional_ helpers, which report a wrong type as an error naming that member.
 * Errors come back as core::Result values and are passed up at the first failure. Paths cross this
 * border in two forms: the interface's text on the JSON side, the file system's bytes on the host
 * side.
 */
#include "shell_command.h"

#include <cctype>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "bridge_errors.h"
#include "core/path_text.h"

namespace quillet::platform {
namespace {

using nlohmann::json;

// The names are part of the interface's contract. An operation missing from this table cannot be
// reached by name, so a new ShellOp needs an entry here too.
constexpr std::pair<std::string_view, ShellOp> kOps[] = {
    {"shell.minimize", ShellOp::Minimize},       {"shell.toggle_maximize", ShellOp::ToggleMaximize},
    {"shell.is_maximized", ShellOp::IsMaximized}, {"shell.close_request", ShellOp::CloseRequest},
    {"shell.destroy", ShellOp::Destroy},         {"shell.start_drag", ShellOp::StartDrag},
    {"shell.set_zoom", ShellOp::SetZoom},        {"shell.version", ShellOp::Version},
    {"shell.open_dialog", ShellOp::OpenDialog},  {"shell.save_dialog", ShellOp::SaveDialog},
    {"shell.ready", ShellOp::Ready},
};

core::Error bad(const std::string& command, const std::string& argument) {
    return core::Error{invalid_argument_text(command, argument)};
}

core::Result<json> args_object(const std::string& command, const std::string& args_json) {
    // With exceptions turned off, a parse failure gives a discarded value instead of throwing.
    // Valid JSON that is not an object, such as "[]" or "3", is refused the same way, so callers
    // can look up members without checking again.
    json args = json::parse(args_json, nullptr, false);
    if (args.is_discarded() || !args.is_object()) return bad(command, "args");
    return args;
}

// A present, non-null member; nullptr when absent or null.
const json* member(const json& args, const char* name) {
    auto it = args.find(name);
    // The pointer refers into args, so it is valid only as long as that JSON value lives.
    return it == args.end() || it->is_null() ? nullptr : &*it;
}

// Absent and null both read as false. Numbers and strings are not converted: 1 or "true" is an
// error.
core::Result<bool> optional_bool(const std::string& command, const json& args, const char* name) {
    const json* value = member(args, name);
    if (!value) return false;
    if (!value->is_boolean()) return bad(command, name);
    return value->get<bool>();
}

// Two layers: the Result fails on a wrong type, while the inner optional is empty when the member
// is absent or null. An empty string counts as present.
core::Result<std::optional<std::string>> optional_string(const std::string& command, const json& args,
                                                         const char* name) {
    const json* value = member(args, name);
    if (!value) return std::optional<std::string>();
    if (!value->is_string()) return bad(command, name);
    return std::optional<std::string>(value->get<std::string>());
}

// A path in the interface's text form, as the file system's bytes.
core::Result<std::optional<std::string>> optional_path(const std::string& command, const json& args,
                                                       const char* name) {
    auto text = optional_string(command, args, name);
    if (!text) return text.error();
    // The check above was for an error; this one is for a path that was not given, which is no
    // error.
    if (!text.value()) return std::optional<std::string>();
    auto bytes = core::path_from_text(*text.value());
    // Text that does not convert to a path is reported as a bad argument, not as an absent one.
    if (!bytes) return bad(command, name);
    return std::optional<std::string>(std::move(*bytes));
}

// No filters member gives an empty list. A single malformed entry refuses the whole list, and the
// error names "filters" and not the entry.
core::Result<std::vector<DialogFilter>> filters_from(const std::string& command, const json& args) {
    std::vector<DialogFilter> filters;
    const json* value = member(args, "filters");
    if (!value) return filters;
    if (!value->is_array()) return bad(command, "filters");
    for (const json& entry : *value) {
        if (!entry.is_object()) return bad(command, "filters");
        auto name = entry.find("name");
        auto extensions = entry.find("extensions");
        // Both members are required in each entry, and the end() tests must come before the
        // iterators are dereferenced. An empty extensions array is accepted.
        if (name == entry.end() || !name->is_string() || extensions == entry.end() || !extensions->is_array())
            return bad(command, "filters");
        DialogFilter filter{name->get<std::string>(), {}};
        for (const json& extension : *extensions) {
            if (!extension.is_string()) return bad(command, "filters");
            filter.extensions.push_back(extension.get<std::string>());
        }
        filters.push_back(std::move(filter));
    }
    return filters;
}

}  // namespace

// Tests the prefix only: "shell.foo" is true here, yet shell_op_named() gives nullopt for it.
bool is_shell_command(std::string_view command) { return command.substr(0, 6) == "shell."; }

std::optional<ShellOp> shell_op_named(std::string_view command) {
    for (const auto& [name, op] : kOps)
        if (name == command) return op;
    return std::nullopt;
}

core::Result<double> zoom_factor_from_args(const std::string& command, const std::string& args_json) {
    auto args = args_object(command, args_json);
    if (!args) return args.error();
    const json* factor = member(args.value(), "factor");
    // Unlike the dialog options, the factor has no default, so an absent or null one is an error.
    if (!factor || !factor->is_number()) return bad(command, "factor");
    const double value = factor->get<double>();
    // Zero is refused and 10 is still allowed.
    if (!std::isfinite(value) || value <= 0 || value > 10) return bad(command, "factor");
    return value;
}

// The options are checked in a fixed order, so when several are wrong the error names the first of
// multiple, directory, filters and defaultPath. The result is filled only after all four have
// passed.
core::Result<OpenDialogOptions> open_dialog_options(const std::string& command, const std::string& args_json) {
    auto args = args_object(command, args_json);
    if (!args) return args.error();
    OpenDialogOptions options;
    auto multiple = optional_bool(command, args.value(), "multiple");
    if (!multiple) return multiple.error();
    auto directory = optional_bool(command, args.value(), "directory");
    if (!directory) return directory.error();
    auto filters = filters_from(command, args.value());
    if (!filters) return filters.error();
    auto default_path = optional_path(command, args.value(), "defaultPath");
    if (!default_path) return default_path.error();
    options.multiple = multiple.value();
    options.directory = directory.value();
    options.filters = std::move(filters.value());
    options.default_path = std::move(default_path.value());
    return options;
}

// Reads only filters and defaultPath; other members, such as multiple, are ignored.
core::Result<SaveDialogOptions> save_dialog_options(const std::string& command, const std::string& args_json) {
    auto args = args_object(command, args_json);
    if (!args) return args.error();
    SaveDialogOptions options;
    auto filters = filters_from(command, args.value());
    if (!filters) return filters.error();
    auto default_path = optional_path(command, args.value(), "defaultPath");
    if (!default_path) return default_path.error();
    options.filters = std::move(filters.value());
    options.default_path = std::move(default_path.value());
    return options;
}

std::string extension_glob(const std::string& extension) {
    std::string glob = "*.";
    for (unsigned char c : extension) {
        // Only letters need a pair: "mp3" becomes "*.[mM][pP]3", and the dot in "tar.gz" is copied
        // as it is.
        if (std::isalpha(c)) {
            glob += '[';
            glob += static_cast<char>(std::tolower(c));
            glob += static_cast<char>(std::toupper(c));
            glob += ']';
        } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
            glob += '[';  // literal inside a bracket expression
            glob += static_cast<char>(c);
            glob += ']';
        } else {
            glob += static_cast<char>(c);
        }
    }
    return glob;
}

// The shape follows what was asked for, not how many were chosen: one path with multiple set still
// gives a list of one. An empty choice gives null in both modes.
std::string dialog_result_json(const std::vector<std::string>& paths, bool multiple) {
    json result;
    if (paths.empty()) {
        result = nullptr;
    } else if (multiple) {
        result = json::array();
        for (const auto& path : paths) result.push_back(core::path_to_text(path));
    } else {
        result = core::path_to_text(paths.front());
    }
    // Bytes that are not valid UTF-8 are replaced here, because the default handler would throw.
    return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace quillet::platform
