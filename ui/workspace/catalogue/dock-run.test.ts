import { describe, expect, it, vi } from "vitest";
import { UserFacingError } from "../errors";
import { DOCK_RUN_FALLBACK, runDockWork, type DockTarget } from "./dock-run";

function target(): DockTarget & { replaced: Uint8Array[] } {
  const replaced: Uint8Array[] = [];
  return {
    bytes: new Uint8Array([37, 80, 68, 70]),
    name: "Report.pdf",
    replaced,
    replace: async (bytes) => void replaced.push(bytes),
  };
}

describe("a dock run", () => {
  it("hands the document as a PDF file and as bytes, and installs what the work gives", async () => {
    const doc = target();
    const made = new Uint8Array([1, 2, 3]);
    const seen: { name: string; type: string; text: string; same: boolean }[] = [];
    const outcome = await runDockWork(doc, async (file, bytes) => {
      seen.push({ name: file.name, type: file.type, text: await file.text(), same: bytes === doc.bytes });
      return made;
    });
    expect(outcome).toEqual({ ok: true });
    expect(seen).toEqual([{ name: "Report.pdf", type: "application/pdf", text: "%PDF", same: true }]);
    expect(doc.replaced).toEqual([made]);
  });

  it.each([
    ["a sentence for the user is shown as it stands", new UserFacingError("Choose at least one page."), "Choose at least one page."],
    ["anything else gives the fallback", new RangeError("index 7 out of range"), DOCK_RUN_FALLBACK],
  ])("%s, and nothing is installed", async (_label, failure, shown) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const doc = target();
    const outcome = await runDockWork(doc, async () => {
      throw failure;
    });
    expect(outcome).toEqual({ ok: false, message: shown });
    expect(doc.replaced).toEqual([]);
    vi.restoreAllMocks();
  });
});
