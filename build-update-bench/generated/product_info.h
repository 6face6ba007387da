#pragma once
// Generated from config/product.json at configure time; do not edit.
namespace quillet::product {
inline constexpr const char* kName = "Quillet PDF";
inline constexpr const char* kIdentifier = "com.quillet.pdf";
inline constexpr const char* kExecutable = "quillet-pdf";
inline constexpr const char* kVersion = "9.0.1";
inline constexpr const char* kApiBaseUrl = "http://127.0.0.1:8787/api";
inline constexpr const char* kWebsiteUrl = "http://127.0.0.1:8787";
inline constexpr const char* kUpdateManifestUrl = "http://127.0.0.1:8787/dl/pdf/latest.json";
inline constexpr const char* kStorageHost = "quilletstorage.com";
inline constexpr const char* kTelemetryPath = "/api/public/telemetry/ping";
inline constexpr const char* kUpdaterPublicKey = "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgODc4OUFGMkI1NjMzNUQ4MApSV1NBWFROV0s2K0poMlR1UE94UVFsVHZZWHg5UCsxejQ5UUJMWm9WMnN3TTVCM3JYd2lUSFNvWAo=";
// The interface is served from this scheme and origin; host commands are POSTed to
// kAppOrigin + kIpcPathPrefix + command.
inline constexpr const char* kAppScheme = "quillet";
inline constexpr const char* kAppOrigin = "quillet://app";
inline constexpr const char* kIpcPathPrefix = "/__ipc/";
}  // namespace quillet::product

namespace quillet::build {
// Defined in the generated build_stamp.cpp, refreshed on every build.
extern const char* const kCommitId;   // 7 characters, or "0000000" outside a git checkout
extern const char* const kBuildDate;  // YYYY-MM-DD
}  // namespace quillet::build
