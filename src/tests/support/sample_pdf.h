#pragma once
// A complete one-page PDF made by the test itself, so the file commands are tested on the
// kind of file users open without needing the shared corpus beside the repository.
#include <cstddef>
#include <string>
#include <vector>

namespace quillet::testing {

// The page draws nothing; a second object holds `binary_bytes` bytes cycling through every
// byte value (NULs and bytes above 127 included), so byte-exact transfers are checked
// across many read and write chunks.
inline std::string sample_pdf(std::size_t binary_bytes = std::size_t{1} << 20) {
    std::string pdf = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    std::string binary(binary_bytes, '\0');
    for (std::size_t i = 0; i < binary_bytes; ++i) binary[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /PieceInfo << /Sample << /Data 4 0 R >> >> >>");
    object("<< /Length " + std::to_string(binary.size()) + " >>\nstream\n" + binary + "\nendstream");
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace quillet::testing
