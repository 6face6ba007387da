/*
 * Implements reading, writing and checking files for the interface. Bytes travel either inside the
 * messages or through a descriptor, which the command parks in FileHandoffs under a token. Each
 * handler checks its arguments first and answers 400 for a bad one; a failed file operation gives
 * a fixed 500 text, without the underlying reason.
 */
#include "builtin_commands.h"
#include "command_args.h"
#include "file_error_texts.h"
#include "file_handoffs.h"
#include "file_io.h"
#include "json_text.h"

namespace quillet::core {
namespace {

IpcReply read_failure() { return IpcReply::failure(500, kReadFileError); }
IpcReply save_failure() { return IpcReply::failure(500, kSaveFileError); }

// The file is opened (and checked) here, as for a plain read; only its bytes go another way.
IpcReply offer_read(const std::string& path, FileHandoffs& handoffs) {
    auto opened = open_regular_file(path);
    if (!opened) return read_failure();
    // The size as it was when the file was opened; it may be out of date by the time the
    // descriptor is read.
    const std::uint64_t size = opened.value().size;
    const std::string token = handoffs.offer_read(std::move(opened.value().fd));
    return IpcReply::json("{\"token\":" + json_string_text(token) + ",\"size\":" + std::to_string(size) + "}");
}

IpcReply read_file(const CommandArgs& args, FileHandoffs& handoffs) {
    const auto path = args.path("path");
    if (!path) return args.invalid("path");
    if (args.bytes_via() == BytesVia::Descriptor) return offer_read(*path, handoffs);
    auto content = read_whole_file(*path);
    if (!content.ok()) return read_failure();
    return IpcReply::bytes(std::move(content.value()));
}

// A save through a descriptor takes two calls: {path} stages the file and answers a token;
// {path, token, size} commits what the web process wrote meanwhile.
IpcReply write_via_descriptor(const CommandArgs& args, const std::string& path, FileHandoffs& handoffs) {
    // Tests for presence, not type: a token that is a number is then refused as invalid instead of
    // quietly staging a second save.
    if (!args.has("token")) {
        auto staged = StagedFile::create(path);
        if (!staged) return save_failure();
        const std::string token = handoffs.offer_write(path, std::move(staged.value()));
        return IpcReply::json("{\"token\":" + json_string_text(token) + "}");
    }
    const auto token = args.string("token");
    if (!token) return args.invalid("token");
    const auto size = args.unsigned_integer("size");
    if (!size) return args.invalid("size");
    // The path must equal the one from the first call. If the web process wrote 4 bytes and size
    // says 5, the save fails; the token is spent either way, so a retry starts again with {path}
    // alone.
    if (!handoffs.finish_write(*token, path, *size).ok()) return save_failure();
    return IpcReply::json("null");
}

IpcReply write_file(const CommandArgs& args, FileHandoffs& handoffs) {
    const auto path = args.path("path");
    if (!path) return args.invalid("path");
    if (args.bytes_via() == BytesVia::Descriptor) return write_via_descriptor(args, *path, handoffs);
    const std::string* data = args.bytes();
    // An empty array still gives a pointer, to an empty string, and so writes an empty file; only
    // a missing or invalid argument stops here.
    if (data == nullptr) return args.invalid("data");
    if (!write_file_atomically(*path, *data).ok()) return save_failure();
    return IpcReply::json("null");
}

IpcReply path_exists_command(const CommandArgs& args) {
    const auto path = args.path("path");
    if (!path) return args.invalid("path");
    return IpcReply::json(path_exists(*path) ? "true" : "false");
}

}  // namespace

// The handlers keep a reference to `handoffs`, which must outlive their registration.
void register_file_commands(CommandDispatcher& dispatcher, FileHandoffs& handoffs) {
    dispatcher.register_command(
        "read_file", {[&handoffs](const CommandArgs& args) { return read_file(args, handoffs); }, read_failure(), {}});
    // "data" is the name under which the argument parser collects the bytes; the handler's
    // args.bytes() depends on it.
    dispatcher.register_command(
        "write_file",
        {[&handoffs](const CommandArgs& args) { return write_file(args, handoffs); }, save_failure(), "data"});
    // Should the check itself fail unexpectedly, the caller sees the path as absent.
    dispatcher.register_command("path_exists", {path_exists_command, IpcReply::json("false"), {}});
}

}  // namespace quillet::core
