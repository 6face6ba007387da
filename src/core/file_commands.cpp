#include "builtin_commands.h"
#include "command_args.h"
#include "file_io.h"

namespace quillet::core {
namespace {

constexpr const char* kReadError = "Could not read the file.";
constexpr const char* kSaveError = "Could not save the file.";

IpcReply read_file(const CommandArgs& args) {
    const auto path = args.string("path");
    if (!path) return args.invalid("path");
    auto content = read_whole_file(*path);
    if (!content.ok()) return IpcReply::failure(500, kReadError);
    return IpcReply::bytes(std::move(content.value()));
}

IpcReply write_file(const CommandArgs& args) {
    const auto path = args.string("path");
    if (!path) return args.invalid("path");
    const std::string* data = args.bytes();
    if (data == nullptr) return args.invalid("data");
    if (!write_file_atomically(*path, *data).ok()) return IpcReply::failure(500, kSaveError);
    return IpcReply::json("null");
}

IpcReply path_exists_command(const CommandArgs& args) {
    const auto path = args.string("path");
    if (!path) return args.invalid("path");
    return IpcReply::json(path_exists(*path) ? "true" : "false");
}

}  // namespace

void register_file_commands(CommandDispatcher& dispatcher) {
    dispatcher.register_command("read_file", {read_file, IpcReply::failure(500, kReadError), {}});
    dispatcher.register_command("write_file", {write_file, IpcReply::failure(500, kSaveError), "data"});
    dispatcher.register_command("path_exists", {path_exists_command, IpcReply::json("false"), {}});
}

}  // namespace quillet::core
