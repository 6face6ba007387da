// A password-protected PDF made for a test: pdf-lib writes the pages, qpdf encrypts them with
// AES-256 (qpdf is one of the test tools the install script brings).
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { PDFDocument, StandardFonts } from "pdf-lib";

/** One page per text, encrypted so that it opens only with `password`. */
export async function makeEncryptedPdf(password: string, ...pages: string[]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const text of pages.length ? pages : ["secret"]) {
    doc.addPage([300, 400]).drawText(text, { x: 20, y: 360, size: 14, font });
  }
  const folder = mkdtempSync(path.join(tmpdir(), "quillet-encrypted-"));
  try {
    const plain = path.join(folder, "plain.pdf");
    const locked = path.join(folder, "locked.pdf");
    writeFileSync(plain, await doc.save());
    const result = spawnSync("qpdf", ["--encrypt", password, `${password}-owner`, "256", "--", plain, locked], {
      encoding: "utf8",
    });
    if (result.status !== 0) throw new Error(`qpdf could not encrypt the test PDF: ${result.stderr || result.error}`);
    return new Uint8Array(readFileSync(locked));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
