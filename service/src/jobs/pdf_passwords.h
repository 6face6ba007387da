#pragma once
// Adding and removing a PDF's password with qpdf's library: AES-256 (revision 6), the
// user's password opening the file with every permission.
#include <string>

namespace quillet::jobs {

struct PasswordOutcome {
  std::string pdf;    // the new file on success
  int status = 200;   // 400 for the user's mistakes, 422 for files that cannot be read
  std::string error;  // one sentence when status is not 200
};

PasswordOutcome protect_pdf(const std::string& pdf, const std::string& password);
// A file without a password comes back rewritten as it is.
PasswordOutcome unlock_pdf(const std::string& pdf, const std::string& password);

}  // namespace quillet::jobs
