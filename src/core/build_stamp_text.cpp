/*
 * Formats a version, commit id and build date as one line, such as "v1.2 · abc (today)", with the
 * dot spelled as UTF-8 bytes to stay independent of source encoding.
 */
#include "build_stamp_text.h"

#include "product_info.h"

namespace quillet::core {

std::string build_stamp_text(std::string_view version, std::string_view commit_id, std::string_view build_date) {
    std::string text = "v";
    text += version;
    text += " \xC2\xB7 ";  // a middle dot between spaces
    text += commit_id;
    text += " (";
    text += build_date;
    text += ")";
    return text;
}

std::string current_build_stamp_text() {
    return build_stamp_text(product::kVersion, build::kCommitId, build::kBuildDate);
}

}  // namespace quillet::core
