#pragma once
// The sentences the user sees when a file command fails, whichever way its bytes travelled.
// The web process's file channel reports its own failures with the same texts.
namespace quillet::core {

inline constexpr const char* kReadFileError = "Could not read the file.";
inline constexpr const char* kSaveFileError = "Could not save the file.";

}  // namespace quillet::core
