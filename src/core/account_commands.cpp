/*
 * Connects named commands to the account services by registering one small lambda per command,
 * each turning a service's result into a JSON reply. The lambdas outlive the registering call, so
 * they hold copies of the callbacks and limits but only a reference to the token store, which must
 * live as long as the commands can run.
 */
#include "account_commands.h"

#include <nlohmann/json.hpp>

#include "command_args.h"
#include "json_text.h"

namespace quillet::core {
namespace {

std::string persistent_reply(bool persistent) { return to_json_text({{"persistent", persistent}}); }

}  // namespace

void register_account_commands(CommandDispatcher& dispatcher, AccountServices services) {
    auto loopback = [emit = services.emit, limits = services.loopback_limits](const CommandArgs&) {
        auto started = start_auth_loopback(
            [emit](std::string address) {
                // The address is raw browser input, and the sink expects JSON, so it is quoted and
                // escaped first.
                if (emit) emit("browser-auth-callback", json_string_text(address));
            },
            limits);
        if (!started) return IpcReply::failure(500, started.error().message);
        // Replies with the port at once; the address follows later as an event from the listener's
        // thread.
        return IpcReply::json(std::to_string(started.value()));
    };
    dispatcher.register_command("start_auth_loopback", {loopback, IpcReply::failure(500, kLoopbackStartError), {}});

    SessionTokenStore& tokens = services.tokens;
    auto get = [&tokens](const CommandArgs&) {
        const StoredToken stored = tokens.get();
        nlohmann::json reply = {{"token", nullptr}, {"persistent", stored.persistent}};
        // The token stays null unless one is stored, so the interface finds both keys in either
        // case.
        if (stored.token) reply["token"] = *stored.token;
        return IpcReply::json(to_json_text(reply));
    };
    dispatcher.register_command(
        "session_token_get",
        {get, IpcReply::json(to_json_text({{"token", nullptr}, {"persistent", false}})), {}});

    auto set = [&tokens](const CommandArgs& args) {
        const auto token = args.string("token");
        // A missing and an empty token are refused alike, before the store is touched; removing a
        // token is the job of session_token_clear.
        if (!token || token->empty()) return args.invalid("token");
        return IpcReply::json(persistent_reply(tokens.set(*token)));
    };
    dispatcher.register_command("session_token_set", {set, IpcReply::json(persistent_reply(false)), {}});

    auto clear = [&tokens](const CommandArgs&) {
        tokens.clear();
        return IpcReply::json("null");
    };
    dispatcher.register_command("session_token_clear", {clear, IpcReply::json("null"), {}});

    auto online = [available = services.network_available](const CommandArgs&) {
        return IpcReply::json(!available || available() ? "true" : "false");
    };
    dispatcher.register_command("network_online", {online, IpcReply::json("true"), {}});
}

}  // namespace quillet::core
