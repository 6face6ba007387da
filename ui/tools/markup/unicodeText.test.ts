import "../testing/quietPdfLib";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { describe, expect, test } from "vitest";
import { SHIPPED_FONT_FILES } from "../../build/shipped-fonts";
import { makePdf } from "../testing/makePdf";
import { drawnText } from "../testing/pdfjsText";
import { burnMarkup } from "./burnMarkup";
import type { BurnItem } from "./markupTypes";

const loaded: string[] = [];
const fonts = async (name: string) => {
  loaded.push(name);
  return new Uint8Array(readFileSync(SHIPPED_FONT_FILES[name]));
};

function withFile<T>(bytes: Uint8Array, read: (file: string) => T): T {
  const dir = mkdtempSync(path.join(os.tmpdir(), "quillet-text-"));
  try {
    writeFileSync(path.join(dir, "in.pdf"), bytes);
    return read(path.join(dir, "in.pdf"));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

/** The document's text as poppler's pdftotext reads it. */
const popplerText = (bytes: Uint8Array) => withFile(bytes, (file) => execFileSync("pdftotext", ["-enc", "UTF-8", file, "-"], { encoding: "utf8" }));

/** The fonts poppler's pdffonts lists: name and whether a program is embedded. */
const popplerFonts = (bytes: Uint8Array) =>
  withFile(bytes, (file) => execFileSync("pdffonts", [file], { encoding: "utf8" }))
    .split("\n")
    .slice(2)
    .filter((line) => line.trim() !== "")
    .map((line) => ({ name: line.split(/\s+/)[0], embedded: / yes +(yes|no) +(yes|no) +\d+ +\d+ *$/.test(line) }));

const textItem = (text: string, family: string, ny: number): BurnItem => ({ id: `t${ny}`, page: 0, kind: "text", nx: 0.1, ny, text, size: 16, color: "#1971c2", family });

describe("typed text beyond the standard fonts", () => {
  test.each<[string, string, string]>([
    ["Polish", "Łódź", "helvetica"],
    ["Russian", "Пётр", "times"],
    ["Japanese", "東京", "courier"],
    ["Greek and Latin mixed", "Café Αθήνα", "helvetica"],
    ["Chinese after Latin", "Hi 你好", "times"],
    ["a symbol", "✓ done", "helvetica"],
  ])("%s (%s, %s) is drawn and read back", async (_name, text, family) => {
    const burned = await burnMarkup(await makePdf([{ size: [612, 792] }]), [textItem(text, family, 0.2)], { fonts });
    expect(popplerText(burned)).toContain(text);
    const [runs] = await drawnText(burned);
    expect(runs.map((run) => run.str).join("").replace(/\s/g, "")).toContain(text.replace(/\s/g, ""));
  });

  test("an emoji is drawn from the symbol font, its variation selector dropped", async () => {
    const burned = await burnMarkup(await makePdf([{ size: [612, 792] }]), [textItem("ok \u{1F600}\uFE0F", "helvetica", 0.2)], { fonts });
    expect(popplerText(burned)).toContain("ok \u{1F600}");
  });

  test("text the standard fonts can encode embeds no font program", async () => {
    loaded.length = 0;
    const burned = await burnMarkup(await makePdf([{ size: [612, 792] }]), [textItem("Café “quoted” – €5", "times", 0.2)], { fonts });
    expect(loaded).toEqual([]);
    expect(popplerText(burned)).toContain("Café “quoted” – €5");
    expect(popplerFonts(burned).map((font) => font.embedded)).not.toContain(true);
  });

  test("several items share one subset per font, and only the fonts they need are read", async () => {
    loaded.length = 0;
    const burned = await burnMarkup(
      await makePdf([{ size: [612, 792] }]),
      [textItem("Łódź", "helvetica", 0.1), textItem("Kraków", "helvetica", 0.3), textItem("Gdańsk", "helvetica", 0.5)],
      { fonts },
    );
    expect(new Set(loaded)).toEqual(new Set(["LiberationSans-Regular.ttf"]));
    expect(popplerFonts(burned).filter((font) => font.embedded).map((font) => font.name.replace(/^[A-Z]{6}\+|-\d+$/g, ""))).toEqual(["LiberationSans"]);
    expect(popplerText(burned)).toMatch(/Łódź[\s\S]*Kraków[\s\S]*Gdańsk/);
  });

  test("a text of 5,000 characters is drawn", async () => {
    const long = "Żółć ".repeat(1000);
    const burned = await burnMarkup(await makePdf([{ size: [612, 792] }]), [textItem(long, "helvetica", 0.1)], { fonts });
    expect(popplerText(burned)).toContain("Żółć Żółć");
  });
});
