/*
 * Serves the commands that keep, fetch and drop earlier document versions, moving the bytes inside
 * the messages or through descriptors. A put by descriptor takes two calls: begin reserves an
 * unfinished version, gives its descriptor to the handoffs and notes which id the token stands
 * for; commit looks that id up and has the files finish it. PendingPuts is the only link between
 * the two calls, so both must reach the same HistoryCommands object.
 */
#include "history_commands.h"

#include <deque>
#include <memory>
#include <utility>

#include "command_args.h"
#include "json_text.h"

namespace quillet::core {
namespace {

IpcReply keep_failure() { return IpcReply::failure(500, kKeepVersionError); }
IpcReply read_failure() { return IpcReply::failure(500, kReadVersionError); }

IpcReply id_reply(const std::string& id) { return IpcReply::json("{\"id\":" + json_string_text(id) + "}"); }

// Puts through a descriptor waiting for their commit: which version each token fills. The
// interface sends one at a time; a handful covers pages that went away mid-put.
class PendingPuts {
public:
    // Makes room before adding: with eight puts waiting, a ninth drops the oldest version, file
    // included, so abandoned puts cannot pile up. A later commit for the evicted token finds no id
    // and fails.
    void add(std::string token, std::string id, HistoryFiles& files) {
        if (waiting_.size() >= kMaxWaiting) {
            files.drop(waiting_.front().second);
            waiting_.pop_front();
        }
        waiting_.emplace_back(std::move(token), std::move(id));
    }
    // Hands out an id at most once: the entry is erased here, so a second commit with the same
    // token gets nullopt. The id is moved out before the erase destroys its entry.
    std::optional<std::string> take(const std::string& token) {
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->first != token) continue;
            std::string id = std::move(it->second);
            waiting_.erase(it);
            return id;
        }
        return std::nullopt;
    }

private:
    static constexpr std::size_t kMaxWaiting = 8;
    std::deque<std::pair<std::string, std::string>> waiting_;
};

// Holds references, so the files and handoffs must outlive every handler registered with this
// object.
struct HistoryCommands {
    HistoryFiles& files;
    FileHandoffs& handoffs;
    PendingPuts pending;

    IpcReply put(const CommandArgs& args) {
        // By descriptor, the presence of "token" alone tells the second call of a put from the
        // first.
        if (args.bytes_via() == BytesVia::Descriptor) return args.has("token") ? commit(args) : begin();
        const std::string* bytes = args.bytes();
        if (bytes == nullptr) return args.invalid("data");
        auto id = files.put(*bytes);
        return id ? id_reply(id.value()) : keep_failure();
    }

    IpcReply begin() {
        auto reserved = files.begin_put();
        if (!reserved) return keep_failure();
        std::string token = handoffs.offer_fill(std::move(reserved.value().fd));
        pending.add(token, reserved.value().id, files);
        return IpcReply::json("{\"token\":" + json_string_text(token) + "}");
    }

    IpcReply commit(const CommandArgs& args) {
        const auto token = args.string("token");
        if (!token) return args.invalid("token");
        const auto size = args.unsigned_integer("size");
        if (!size) return args.invalid("size");
        // Both arguments are checked before this point, so a malformed commit leaves the put
        // waiting and can be sent again.
        const auto id = pending.take(*token);
        if (!id) {
            handoffs.finish_fill(*token);  // spends it, whatever it was
            return keep_failure();
        }
        // finish_put runs only if finish_fill succeeded, so a failed handoff leaves the version in
        // place and it has to be dropped here. When finish_put itself found a wrong size it has
        // already dropped the version; the second drop then finds nothing and its error is
        // ignored.
        if (!handoffs.finish_fill(*token).ok() || !files.finish_put(*id, *size).ok()) {
            files.drop(*id);
            return keep_failure();
        }
        return id_reply(*id);
    }

    IpcReply get(const CommandArgs& args) {
        const auto id = args.string("id");
        if (!id) return args.invalid("id");
        if (args.bytes_via() == BytesVia::Descriptor) {
            auto opened = files.open(*id);
            if (!opened) return read_failure();
            const std::uint64_t size = opened.value().size;
            const std::string token = handoffs.offer_read(std::move(opened.value().fd));
            return IpcReply::json("{\"token\":" + json_string_text(token) + ",\"size\":" + std::to_string(size) + "}");
        }
        auto bytes = files.read(*id);
        return bytes ? IpcReply::bytes(std::move(bytes.value())) : read_failure();
    }

    IpcReply drop(const CommandArgs& args) {
        const auto id = args.string("id");
        if (!id) return args.invalid("id");
        return files.drop(*id) ? IpcReply::json("null") : IpcReply::failure(500, kUnknownVersionError);
    }
};

}  // namespace

void register_history_commands(CommandDispatcher& dispatcher, HistoryFiles& files, FileHandoffs& handoffs) {
    // One shared object serves all three handlers and lives as long as any of them, which keeps
    // the pending puts between calls.
    auto commands = std::make_shared<HistoryCommands>(HistoryCommands{files, handoffs, {}});
    dispatcher.register_command("history_put",
                                {[commands](const CommandArgs& args) { return commands->put(args); }, keep_failure(), "data"});
    dispatcher.register_command("history_get",
                                {[commands](const CommandArgs& args) { return commands->get(args); }, read_failure(), {}});
    dispatcher.register_command(
        "history_drop", {[commands](const CommandArgs& args) { return commands->drop(args); },
                         IpcReply::failure(500, kUnknownVersionError), {}});
}

}  // namespace quillet::core
