import { describe, expect, it } from "vitest";
import type { PickFilter } from "../../host";
import { defaultPickerHint, extensionOf, keptDropPaths } from "./pick-filter";

describe("dropped paths a picker keeps", () => {
  const mixed = ["/photos/cat.JPG", "/docs/a.pdf", "/docs/B.PDF", "/docs/notes.txt"];
  const cases: [string, PickFilter, boolean, string[]][] = [
    ["one PDF: only the first PDF of an image and two PDFs", "pdf", false, ["/docs/a.pdf"]],
    ["several PDFs, in any letter case", "pdf", true, ["/docs/a.pdf", "/docs/B.PDF"]],
    ["images", "image", true, ["/photos/cat.JPG"]],
    ["a filter of its own", { name: "Text", extensions: ["txt"] }, true, ["/docs/notes.txt"]],
    ["a filter of its own without extensions keeps all", { name: "Any", extensions: [] }, true, mixed],
    ["a filter of its own without extensions, one file", { name: "Any", extensions: [] }, false, ["/photos/cat.JPG"]],
  ];
  it.each(cases)("%s", (_label, filter, multiple, expected) => {
    expect(keptDropPaths(mixed, filter, multiple)).toEqual(expected);
  });

  it("looks only at the last dot of the file name, not of a folder", () => {
    expect(extensionOf("/my.pdfs/readme")).toBe("");
    expect(extensionOf("C:\\a.b\\scan.tar.PDF")).toBe("pdf");
    expect(keptDropPaths(["/my.pdf/readme", "/x/report.pdf.bak"], "pdf", true)).toEqual([]);
  });

  it("hints at one file or several", () => {
    expect([defaultPickerHint(false), defaultPickerHint(true)]).toEqual([
      "Click or drop a file here",
      "Click or drop files here",
    ]);
  });
});
