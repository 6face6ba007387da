#pragma once
// The conversions the service runs, each a separate program started through run_process:
// LibreOffice headless, poppler's pdftotext and pdftoppm, ocrmypdf from Debian's packages, and
// the service's own `layout` command for the edit layout.
#include <atomic>
#include <optional>
#include <string>

#include "jobs/process_runner.h"

namespace quillet::jobs {

enum class InputKind { Pdf, Office };

struct ConversionKind {
  const char* name;        // the job name in the API
  const char* result_ext;  // the result file's extension
  InputKind input;
  bool queued_by_clients;  // false: only the service's own synchronous calls use it
};

// Nothing for an unknown name.
std::optional<ConversionKind> find_conversion(const std::string& name);

// Office formats accepted for conversion to PDF.
bool is_office_extension(const std::string& ext);
std::string mime_type_for(const std::string& ext);

struct ConverterSettings {
  ProcessLimits limits;
  std::string ocr_languages = "eng";  // tesseract's codes joined with "+"
  const std::atomic<bool>* cancel = nullptr;
  std::string layout_program;  // the quillet-service executable, which builds edit layouts
};

struct ConversionOutcome {
  std::string error;  // one sentence; empty on success
  bool cancelled = false;
};

// Converts `input` (already checked to be of the kind's input type) into `output`, working
// inside `work_dir`, a fresh folder the caller removes afterwards.
ConversionOutcome run_conversion(const ConversionKind& kind, const std::string& input, const std::string& work_dir,
                                 const std::string& output, const ConverterSettings& settings);

// Page texts as the extractor separates them (form feeds between pages).
std::string read_text_file(const std::string& path);

}  // namespace quillet::jobs
