/*
 * Registers the commands that pass files, folders, links and the default-app choice to the
 * desktop. Each builder returns a handler with its failure reply; handlers that take an argument
 * check it before calling Desktop, and null_or_failure turns the outcome into the reply. The
 * handlers hold a reference to the desktop, so it must outlive them.
 */
#include <filesystem>

#include "builtin_commands.h"
#include "command_args.h"
#include "file_io.h"
#include "file_uri.h"
#include "url_rules.h"

namespace quillet::core {
namespace {

constexpr const char* kOpenLocationError = "Could not open the file location.";
constexpr const char* kRevealError = "Could not reveal the file.";
constexpr const char* kOpenFileError = "Could not open the file.";
constexpr const char* kInvalidUrl = "invalid url";
constexpr const char* kOpenLinkError = "Could not open the link.";
constexpr const char* kDefaultAppError = "Could not make Quillet the default PDF app.";

IpcReply null_or_failure(bool started, const char* error_text) {
    return started ? IpcReply::json("null") : IpcReply::failure(500, error_text);
}

// Opens a local path (file or folder) with the desktop's default handler for it.
CommandSpec open_with_default(Desktop& desktop, const char* error_text) {
    // error_text is captured as a bare pointer, so it must point to text that lasts as long as the
    // handler, as the constants above do.
    auto run = [&desktop, error_text](const CommandArgs& args) {
        const auto path = args.path("path");
        if (!path) return args.invalid("path");
        // A path that is present but empty or holds a NUL byte gets the command's own error text,
        // while a missing one is reported as an invalid argument.
        if (!is_usable_path(*path)) return IpcReply::failure(500, error_text);
        return null_or_failure(desktop.launch_default(file_uri_for_path(*path)), error_text);
    };
    return {run, IpcReply::failure(500, error_text), {}};
}

CommandSpec reveal(Desktop& desktop) {
    auto run = [&desktop](const CommandArgs& args) {
        const auto path = args.path("path");
        if (!path) return args.invalid("path");
        if (!is_usable_path(*path)) return IpcReply::failure(500, kRevealError);
        // The file manager is asked over D-Bus with a URI, so it needs the absolute path;
        // the path travels whole, whatever spaces or commas it holds.
        std::error_code error;
        const auto absolute = std::filesystem::absolute(*path, error);
        // Normalizing works on the text alone, so "/a/b/../c.pdf" becomes "/a/c.pdf" without
        // asking the file system. If no absolute path could be made, the path goes on as given.
        const std::string target = error ? *path : absolute.lexically_normal().string();
        return null_or_failure(desktop.show_in_folder(target), kRevealError);
    };
    return {run, IpcReply::failure(500, kRevealError), {}};
}

CommandSpec open_url(Desktop& desktop) {
    auto run = [&desktop](const CommandArgs& args) {
        const auto url = args.string("url");
        if (!url) return args.invalid("url");
        // The check comes before the launch because launch_default also accepts file URIs, as
        // open_with_default shows; a refused address has its own error text.
        if (!is_openable_web_url(*url)) return IpcReply::failure(500, kInvalidUrl);
        return null_or_failure(desktop.launch_default(*url), kOpenLinkError);
    };
    return {run, IpcReply::failure(500, kOpenLinkError), {}};
}

CommandSpec make_default_pdf_app(Desktop& desktop) {
    auto run = [&desktop](const CommandArgs&) {
        return null_or_failure(desktop.make_default_pdf_app(), kDefaultAppError);
    };
    return {run, IpcReply::failure(500, kDefaultAppError), {}};
}

}  // namespace

void register_launch_commands(CommandDispatcher& dispatcher, Desktop& desktop) {
    // open_path and open_file run the same handler code and differ only in the error text they
    // report.
    dispatcher.register_command("open_path", open_with_default(desktop, kOpenLocationError));
    dispatcher.register_command("reveal", reveal(desktop));
    dispatcher.register_command("open_file", open_with_default(desktop, kOpenFileError));
    dispatcher.register_command("open_url", open_url(desktop));
    dispatcher.register_command("open_default_apps_settings", make_default_pdf_app(desktop));
}

}  // namespace quillet::core
