#include <algorithm>

#include "file_io.h"
#include "single_instance.h"

namespace quillet::core {
namespace {

bool names_pdf(const std::string& argument) {
    if (argument.size() < 4) return false;
    std::string tail = argument.substr(argument.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return tail == ".pdf";
}

}  // namespace

std::optional<std::string> first_existing_pdf(const std::vector<std::string>& argv) {
    for (std::size_t i = 1; i < argv.size(); ++i) {
        if (names_pdf(argv[i]) && path_exists(argv[i])) return argv[i];
    }
    return std::nullopt;
}

}  // namespace quillet::core
