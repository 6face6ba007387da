/*
 * Turns the manifest's JSON text into a ReleaseEntry for one target, or into an error. Size, JSON
 * shape, version, platform and finally url and signature are checked in turn, and the first
 * failure ends the parse, so a returned entry has a valid version and a non-empty url and
 * signature.
 */
#include "release_manifest.h"

#include <nlohmann/json.hpp>

namespace quillet::core::updater {
namespace {

// A value of another type counts as absent: "notes": 5 gives "" just as a missing "notes" does.
std::string optional_text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Error bad(const char* why) { return Error{std::string("The release manifest ") + why}; }

}  // namespace

Result<ReleaseEntry> parse_release_manifest(std::string_view json_text, std::string_view target) {
    if (json_text.size() > kMaxManifestBytes) return bad("is too large.");
    // With exceptions turned off, malformed text gives a discarded value, which has to be tested
    // before any lookup.
    const auto manifest = nlohmann::json::parse(json_text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) return bad("is not a JSON object.");

    ReleaseEntry entry;
    entry.version = optional_text(manifest, "version");
    const auto semver = parse_semver(entry.version);
    if (!semver) return bad("has no valid version.");
    entry.semver = *semver;
    entry.notes = optional_text(manifest, "notes");
    entry.pub_date = optional_text(manifest, "pub_date");

    const auto platforms = manifest.find("platforms");
    if (platforms == manifest.end() || !platforms->is_object()) return bad("lists no platforms.");
    const auto platform = platforms->find(std::string(target));
    if (platform == platforms->end() || !platform->is_object()) return bad("has no release for this system.");
    entry.url = optional_text(*platform, "url");
    entry.signature = optional_text(*platform, "signature");
    if (entry.url.empty() || entry.signature.empty()) return bad("has an incomplete entry for this system.");
    entry.raw_json = manifest.dump();
    return entry;
}

}  // namespace quillet::core::updater
