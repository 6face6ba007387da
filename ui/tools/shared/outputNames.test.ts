import { describe, expect, test } from "vitest";
import { baseNameOf, batchOutputName, freeOutputName, nameKey, OutputNamer, splitPartName } from "./outputNames";

describe("output names", () => {
  test.each([
    ["report.pdf", "report"],
    ["Scan.PDF", "Scan"],
    ["notes.pdf.pdf", "notes.pdf"],
    ["archive.tar", "archive.tar"],
    ["pdf", "pdf"],
  ])("the base of %s is %s", (name, base) => {
    expect(baseNameOf(name)).toBe(base);
  });

  test("split parts and batch outputs are named as the tools show them", () => {
    expect(splitPartName("report", 1, "1-2")).toBe("report (1) p1-2.pdf");
    expect(splitPartName("report", 2, "5")).toBe("report (2) p5.pdf");
    expect(batchOutputName("Scan", "numbered")).toBe("Scan (numbered).pdf");
  });

  test("a separator in a document's name cannot steer the file out of the folder", () => {
    expect(batchOutputName("../../etc/x", "bates")).toBe(".._.._etc_x (bates).pdf");
    expect(splitPartName("a\\b\u0000c", 1, "1")).toBe("a_b_c (1) p1.pdf");
  });

  test.each([
    { wanted: "a (bates).pdf", taken: [], expected: "a (bates).pdf" },
    { wanted: "a (bates).pdf", taken: ["a (bates).pdf"], expected: "a (bates) (2).pdf" },
    { wanted: "a (bates).pdf", taken: ["A (BATES).PDF", "a (bates) (2).pdf"], expected: "a (bates) (3).pdf" },
    { wanted: "a.PDF", taken: ["a.pdf"], expected: "a (2).PDF" },
    { wanted: "noext", taken: ["noext"], expected: "noext (2)" },
  ])("$wanted with $taken taken gives $expected", ({ wanted, taken, expected }) => {
    expect(freeOutputName(wanted, new Set(taken.map(nameKey)))).toBe(expected);
  });

  test("a run's names avoid each other and the folder's files", async () => {
    const inFolder = new Set(["x (numbered).pdf", "x (numbered) (3).pdf"]);
    const namer = new OutputNamer(async (name) => inFolder.has(name));
    expect(await namer.claim("x (numbered).pdf")).toBe("x (numbered) (2).pdf");
    expect(await namer.claim("x (numbered).pdf")).toBe("x (numbered) (4).pdf");
    expect(await namer.claim("y.pdf")).toBe("y.pdf");
    expect(await namer.claim("Y.pdf")).toBe("Y (2).pdf");
    const withoutFolder = new OutputNamer();
    expect([await withoutFolder.claim("a.pdf"), await withoutFolder.claim("a.pdf")]).toEqual(["a.pdf", "a (2).pdf"]);
  });
});
