/*
 * Turns the JSON text of one request into arguments that a command looks up by name and type.
 * parse runs the JSON parser with a ByteArrayCollector as its hook, so one byte-array argument
 * ends up in a string while the others stay in object_. A command that finds nothing usable under
 * a name can answer with invalid. A raw request body takes the place of the collected array and is
 * only borrowed, so the request must outlive the CommandArgs.
 */
#include "command_args.h"

#include <cstdint>
#include <utility>

#include "path_text.h"

namespace quillet::core {
namespace {

using Json = nlohmann::json;

// Parser hook that diverts the elements of one top-level array argument into a byte string.
class ByteArrayCollector {
public:
    explicit ByteArrayCollector(std::string name) : name_(std::move(name)) {}

    // Returning false makes the parser drop the value it just read. For {"data":[7,300]} the key
    // and the array's start and end arrive at depth 1, while 7 and 300 arrive at depth 2.
    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        // Without a name nothing is diverted and the parser keeps every value.
        if (name_.empty()) return true;
        if (depth == 1 && event == Event::key) {
            current_key_ = parsed.get<std::string>();
            return true;
        }
        if (depth == 1 && event == Event::array_start && current_key_ == name_) {
            collecting_ = true;
            // A second array under the same key starts afresh, so the last one counts.
            bytes_.emplace();
            valid_ = true;
            return true;
        }
        if (depth == 1 && event == Event::array_end && collecting_) {
            collecting_ = false;
            return true;  // keeps an empty array, so the argument still counts as present
        }
        if (!collecting_ || depth < 2) return true;
        if (depth == 2 && event == Event::value) {
            take(parsed);
            return false;
        }
        // A nested container spoils the argument, but parsing continues so that the other
        // arguments are still read.
        if (depth == 2 && (event == Event::object_start || event == Event::array_start)) valid_ = false;
        // Nested containers end at depth 2 and are dropped along with everything inside.
        return !(depth == 2 && (event == Event::object_end || event == Event::array_end));
    }

    std::optional<std::string> result() const {
        if (!bytes_ || !valid_) return std::nullopt;
        return bytes_;
    }

private:
    // 255 becomes the byte 0xff; 256, -1, 1.0 or "1" makes the whole argument invalid.
    void take(const Json& value) {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= 255) {
            bytes_->push_back(static_cast<char>(value.get<std::uint64_t>()));
        } else if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= 0 &&
                   value.get<std::int64_t>() <= 255) {
            bytes_->push_back(static_cast<char>(value.get<std::int64_t>()));
        } else {
            valid_ = false;
        }
    }

    std::string name_;
    std::string current_key_;
    bool collecting_ = false;
    bool valid_ = true;
    std::optional<std::string> bytes_;
};

bool is_blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

Result<CommandArgs> CommandArgs::parse(const IpcRequest& request, const std::string& bytes_argument) {
    CommandArgs args;
    args.command_ = request.command;
    args.bytes_via_ = request.bytes_via;
    const bool bytes_come_raw = !bytes_argument.empty() && request.has_raw_body;

    // A blank text counts as a call without arguments, not as malformed JSON.
    if (is_blank(request.args_json)) {
        args.object_ = Json::object();
    } else {
        ByteArrayCollector collector(bytes_come_raw ? std::string() : bytes_argument);
        args.object_ = Json::parse(
            request.args_json,
            [&collector](int depth, Json::parse_event_t event, Json& parsed) {
                return collector(depth, event, parsed);
            },
            /*allow_exceptions=*/false);
        // With exceptions off, a syntax error yields a discarded value, which is not an object, so
        // broken JSON and a top-level array end in the same error.
        if (!args.object_.is_object()) {
            return Error{"Arguments for command " + request.command + " must be one JSON object."};
        }
        args.parsed_bytes_ = collector.result();
    }
    if (bytes_come_raw) args.raw_body_ = &request.raw_body;
    return args;
}

bool CommandArgs::has(std::string_view name) const { return object_.find(name) != object_.end(); }

std::optional<std::string> CommandArgs::string(std::string_view name) const {
    const auto found = object_.find(name);
    if (found == object_.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::string> CommandArgs::path(std::string_view name) const {
    const auto text = string(name);
    if (!text) return std::nullopt;
    // Malformed text becomes an empty path, not nullopt, so the command fails like any unusable
    // path instead of reporting a missing argument.
    return path_from_text(*text).value_or(std::string());
}

std::optional<std::uint64_t> CommandArgs::unsigned_integer(std::string_view name) const {
    const auto found = object_.find(name);
    if (found == object_.end()) return std::nullopt;
    if (found->is_number_unsigned()) return found->get<std::uint64_t>();
    // Covers values stored as signed integers; the sign is checked before the cast because -1
    // would turn into a huge number. A value such as 5.0 is a float and is refused.
    if (found->is_number_integer() && found->get<std::int64_t>() >= 0) {
        return static_cast<std::uint64_t>(found->get<std::int64_t>());
    }
    return std::nullopt;
}

const nlohmann::json* CommandArgs::value(std::string_view name) const {
    const auto found = object_.find(name);
    return found == object_.end() ? nullptr : &*found;
}

const std::string* CommandArgs::bytes() const {
    // The pointer leads into the request or into this object, so it must not be kept longer than
    // either.
    if (raw_body_ != nullptr) return raw_body_;
    return parsed_bytes_ ? &*parsed_bytes_ : nullptr;
}

IpcReply CommandArgs::invalid(std::string_view name) const {
    return IpcReply::failure(400, "Invalid argument `" + std::string(name) + "` for command " + command_ + ".");
}

}  // namespace quillet::core
