/*
 * Rewrites a PDF held in memory through qpdf, either with a new password or with its encryption
 * removed. Both entry points parse the bytes, hand the document to one shared writer and turn
 * qpdf's exceptions into a status and a sentence for the user.
 */
#include "jobs/pdf_passwords.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFWriter.hh>

namespace quillet::jobs {
namespace {

const char* kUnreadable = "The PDF could not be read. It may be damaged.";

std::string write(QPDF& pdf, const std::string* password) {
  QPDFWriter writer(pdf);
  writer.setOutputMemory();
  // Otherwise qpdf would carry the source file's encryption over into the output, and unlocking
  // would change nothing.
  writer.setPreserveEncryption(false);
  writer.setStaticID(false);
  // One string serves as both user and owner password; a null pointer leaves the output
  // unencrypted.
  if (password)
    writer.setR6EncryptionParameters(password->c_str(), password->c_str(), true, true, true, true, true, true,
                                     qpdf_r3p_full, true);
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

}  // namespace

PasswordOutcome protect_pdf(const std::string& bytes, const std::string& password) {
  if (password.empty()) return {"", 400, "Enter a password to protect the PDF."};
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("upload.pdf", bytes.data(), bytes.size());
    return {write(pdf, &password), 200, ""};
  } catch (const QPDFExc& e) {
    // The file was opened without a password, so one that needs a password to open ends here.
    if (e.getErrorCode() == qpdf_e_password)
      return {"", 400, "This PDF already has a password. Unlock it first, then protect it again."};
    return {"", 422, kUnreadable};
  } catch (const std::exception&) {
    return {"", 422, kUnreadable};
  }
}

PasswordOutcome unlock_pdf(const std::string& bytes, const std::string& password) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("upload.pdf", bytes.data(), bytes.size(), password.c_str());
    return {write(pdf, nullptr), 200, ""};
  } catch (const QPDFExc& e) {
    if (e.getErrorCode() == qpdf_e_password)
      return {"", 400, password.empty() ? "This PDF needs its password to be unlocked." : "The password is not correct."};
    return {"", 422, kUnreadable};
  } catch (const std::exception&) {
    return {"", 422, kUnreadable};
  }
}

}  // namespace quillet::jobs
