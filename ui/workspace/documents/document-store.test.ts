import { readFileSync } from "node:fs";
import path from "node:path";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { corpusBytes } from "../../engine/testing/corpus";
import { makeEncryptedPdf } from "../../engine/testing/encrypted-pdf";
import { UserFacingError } from "../errors";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { makePdf, makeStoreHarness, type StoreHarness } from "./testing/store-harness";

let h: StoreHarness;
let pdfs: Uint8Array[];

beforeAll(async () => {
  useNodePdfLibrary();
  pdfs = await Promise.all(Array.from({ length: 16 }, (_, n) => makePdf(`version ${n}`)));
});

beforeEach(() => {
  h = makeStoreHarness();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  h.store.dispose();
  h.cleanUp();
  vi.restoreAllMocks();
});

const state = () => h.store.getState();
const active = () => state().docs.find((doc) => doc.id === state().activeId);

describe("opening", () => {
  it("appends an active, clean record measured at 1600 pixels", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    await h.store.open(pdfs[1], "b.pdf");
    const [a, b] = state().docs;
    expect(a).toMatchObject({ id: "t0", name: "a.pdf", rev: 1, dirty: false, encrypted: false, password: null, isXfa: false });
    expect(b).toMatchObject({ id: "t1", rev: 2 });
    expect(b.past).toEqual([]);
    expect(b.future).toEqual([]);
    expect(b.renderer.meta).toEqual([{ wPx: 1600, hPx: 2134, wPt: 300, hPt: 400 }]);
    expect(state().activeId).toBe("t1");
    expect(h.widths).toEqual([1600, 1600]);
  });

  it("refuses a 13th document and leaves the twelve and the active tab alone", async () => {
    for (let n = 0; n < 12; n++) await h.store.open(pdfs[n], `${n}.pdf`);
    h.store.switchTab("t3");
    const before = state().docs;
    await h.store.open(pdfs[12], "extra.pdf");
    expect(state().error).toBe("You can have up to 12 documents open. Close one first.");
    expect(state().docs).toBe(before);
    expect(state().activeId).toBe("t3");
    expect(h.renderers).toHaveLength(12);
  });

  it.each(["zero_bytes.pdf", "not_a_pdf.pdf", "tracemonkey_truncated.pdf", "bug1020226.pdf"])(
    "reports %s as one sentence and opens nothing",
    async (file) => {
      await h.store.open(corpusBytes(file), file);
      expect(state().error).toBe("Could not open this PDF.");
      expect(state().docs).toEqual([]);
      expect(state().pending).toBeNull();
      expect(console.error).toHaveBeenCalledWith("[handled error]", expect.anything());
    },
  );

  it("clears the last error with the next open that passes the limit", async () => {
    await h.store.open(new Uint8Array(), "empty.pdf");
    expect(state().error).not.toBeNull();
    await h.store.open(pdfs[0], "good.pdf");
    expect(state().error).toBeNull();
  });

  it("opens a file object under its own name", async () => {
    await h.store.openFile(new File([pdfs[0] as Uint8Array<ArrayBuffer>], "scan.pdf", { type: "application/pdf" }));
    expect(active()?.name).toBe("scan.pdf");
    expect(active()?.bytes).toEqual(pdfs[0]);
  });

  it("keeps the caller's bytes intact", async () => {
    const bytes = pdfs[2].slice();
    await h.store.open(bytes, "mine.pdf");
    expect(bytes.byteLength).toBe(pdfs[2].byteLength);
    expect(bytes).toEqual(pdfs[2]);
  });
});

describe("notices over the workspace", () => {
  it("tell of an open refused by the limit or a damaged file while documents are open", async () => {
    for (let n = 0; n < 12; n++) await h.store.open(pdfs[n], `${n}.pdf`);
    await h.store.open(pdfs[12], "extra.pdf");
    const limit = state().notice!;
    expect(limit.text).toBe("You can have up to 12 documents open. Close one first.");
    await h.store.open(pdfs[12], "extra.pdf");
    expect(state().notice!.id).not.toBe(limit.id);

    h.store.closeTab("t0");
    await h.store.open(new TextEncoder().encode("damaged"), "damaged.pdf");
    expect(state().notice!.text).toBe("Could not open this PDF.");
    expect(state().docs).toHaveLength(11);
  });

  it("go when dismissed, when the user moves to another tab or Home, and with the next open", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    await h.store.open(pdfs[1], "b.pdf");
    const fail = () => h.store.open(new Uint8Array(), "empty.pdf");

    await fail();
    const first = state().notice!;
    await fail();
    h.store.dismissNotice(first.id);
    expect(state().notice).not.toBeNull();
    h.store.dismissNotice(state().notice!.id);
    expect(state().notice).toBeNull();
    expect(state().error).toBe("Could not open this PDF.");

    for (const move of [() => h.store.switchTab("t0"), () => h.store.goHome(), () => h.store.open(pdfs[2], "c.pdf")]) {
      await fail();
      await move();
      expect(state().notice).toBeNull();
    }
  });

  it("carry a tool's late failure, unless its document was closed meanwhile", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    h.store.report("Could not apply this tool. “a.pdf” has not been changed.", "t0");
    expect(state().notice!.text).toBe("Could not apply this tool. “a.pdf” has not been changed.");
    h.store.dismissNotice(state().notice!.id);
    h.store.report("Could not apply this tool.", "t9");
    expect(state().notice).toBeNull();
  });
});

describe("password prompt", () => {
  const locked = () => corpusBytes("issue6010_1.pdf");

  it("asks, says so when the password is wrong, and opens with the right one", async () => {
    await h.store.open(locked(), "locked.pdf");
    expect(state().pending).toMatchObject({ name: "locked.pdf", wrong: false });
    expect(state().error).toBeNull();

    await h.store.submitPassword("nope");
    expect(state().pending).toMatchObject({ name: "locked.pdf", wrong: true });
    expect(state().docs).toEqual([]);

    await h.store.submitPassword("abc");
    expect(state().pending).toBeNull();
    expect(active()).toMatchObject({ name: "locked.pdf", encrypted: true, password: "abc" });
  });

  it("drops the pending password on cancel without opening or complaining", async () => {
    await h.store.open(locked(), "locked.pdf");
    h.store.cancelPassword();
    expect(state()).toMatchObject({ pending: null, error: null, docs: [] });
  });

  it("is dropped by any other successful open", async () => {
    await h.store.open(locked(), "locked.pdf");
    await h.store.open(pdfs[0], "other.pdf");
    expect(state().pending).toBeNull();
  });

  it("steps back to the protected original and forward again with the document's password", async () => {
    const original = await makeEncryptedPdf("s3cret", "original");
    await h.store.open(original, "locked.pdf", "s3cret");
    await h.store.replaceFor("t0")(pdfs[0]);
    await h.store.undo();
    expect(state().error).toBeNull();
    expect(active()).toMatchObject({ bytes: original, past: [], encrypted: true, password: "s3cret" });
    expect(active()!.future.map((step) => step.size)).toEqual([pdfs[0].length]);
    expect(active()!.renderer.meta).toHaveLength(1);
    await h.store.redo();
    expect(state().error).toBeNull();
    expect(active()).toMatchObject({ bytes: pdfs[0], future: [] });
    expect(active()!.past.map((step) => step.size)).toEqual([original.length]);
  });

  it("keeps encrypted and the password through changes", async () => {
    await h.store.open(locked(), "locked.pdf", "abc");
    await h.store.replaceFor(state().activeId)(pdfs[0]);
    await h.store.undo();
    expect(active()).toMatchObject({ encrypted: true, password: "abc", dirty: true });
  });
});

describe("history", () => {
  beforeEach(async () => {
    await h.store.open(pdfs[0], "doc.pdf");
  });

  it("keeps only the twelve most recent earlier versions", async () => {
    const replace = h.store.replaceFor("t0");
    for (let n = 1; n <= 13; n++) await replace(pdfs[n]);
    expect(active()!.past.map((step) => step.size)).toEqual(pdfs.slice(1, 13).map((bytes) => bytes.length));
    const restored: Uint8Array[] = [];
    for (let n = 0; n < 12; n++) {
      await h.store.undo();
      restored.push(active()!.bytes);
    }
    expect(restored).toEqual(pdfs.slice(1, 13).reverse());
    expect(active()!.past).toHaveLength(0);
    expect(active()!.future).toHaveLength(12);
    const rev = active()!.rev;
    await h.store.undo();
    expect(active()!.rev).toBe(rev);
  });

  it("forgets what was undone when new content arrives", async () => {
    const replace = h.store.replaceFor("t0");
    await replace(pdfs[1]);
    await h.store.undo();
    expect(active()!.future).toHaveLength(1);
    await replace(pdfs[2]);
    expect(active()!.future).toEqual([]);
    expect(active()!.past).toHaveLength(1);
    await h.store.undo();
    expect(active()!.bytes).toEqual(pdfs[0]);
  });

  it("returns to the same bytes with a new revision after undo and redo, still dirty", async () => {
    await h.store.replaceFor("t0")(pdfs[1]);
    const revs = [active()!.rev];
    await h.store.undo();
    revs.push(active()!.rev);
    expect(active()!.bytes).toBe(pdfs[0]);
    expect(active()!.dirty).toBe(true);
    await h.store.redo();
    revs.push(active()!.rev);
    expect(active()!.bytes).toBe(pdfs[1]);
    expect(active()!.dirty).toBe(true);
    expect(new Set(revs).size).toBe(3);
  });

  it("swaps renderers: the old one is destroyed, the new one draws the new content", async () => {
    const first = h.renderers[0];
    await h.store.replaceFor("t0")(pdfs[1]);
    expect(first.destroyed).toBe(true);
    expect(h.renderers[1].destroyed).toBe(false);
    expect(active()!.renderer.meta).toHaveLength(1);
  });

  it("leaves the document exactly as it was when new bytes cannot be loaded, and tells the tool", async () => {
    const before = active();
    const failure = h.store.replaceFor("t0")(new TextEncoder().encode("not a PDF at all"));
    await expect(failure).rejects.toThrow(UserFacingError);
    await expect(failure).rejects.toThrow("Could not update this PDF.");
    expect(state().error).toBe("Could not update this PDF.");
    // The tool shows it in its own panel: no notice over the workspace as well.
    expect(state().notice).toBeNull();
    expect(active()).toBe(before);
    expect(h.renderers[0].destroyed).toBe(false);
  });

  it("shows an undo or redo whose version cannot be loaded over the workspace and changes nothing", async () => {
    await h.store.replaceFor("t0")(pdfs[1]);
    const before = active();
    const load = h.deps.openRenderer;
    h.deps.openRenderer = async () => {
      throw new Error("worker gone");
    };
    await h.store.undo();
    expect(state().error).toBe("Could not update this PDF.");
    expect(state().notice).toMatchObject({ text: "Could not update this PDF." });
    expect(active()).toBe(before);
    h.deps.openRenderer = load;
  });

  it("installs a tool's result into the document it started on", async () => {
    const replaceFirst = h.store.replaceFor("t0");
    await h.store.open(pdfs[5], "second.pdf");
    await replaceFirst(pdfs[1]);
    const [first, second] = state().docs;
    expect(first.bytes).toBe(pdfs[1]);
    expect(second.bytes).toBe(pdfs[5]);
    expect(state().activeId).toBe("t1");
  });

  it("does nothing when the target closed meanwhile or no document was active", async () => {
    const pending = h.store.replaceFor("t0")(pdfs[1]);
    h.store.closeTab("t0");
    await pending;
    expect(state().docs).toEqual([]);
    expect(h.renderers.every((r) => r.destroyed)).toBe(true);
    await h.store.replaceFor(null)(pdfs[2]);
    expect(h.renderers).toHaveLength(2);
  });

  it("gives every state of every document its own revision", async () => {
    await h.store.open(pdfs[1], "b.pdf");
    await h.store.replaceFor("t0")(pdfs[2]);
    await h.store.replaceFor("t1")(pdfs[3]);
    h.store.switchTab("t0");
    await h.store.undo();
    expect(state().docs.map((doc) => doc.rev)).toEqual([5, 4]);
  });
});

describe("XFA marker", () => {
  it("follows the bytes through replace and undo", async () => {
    await h.store.open(corpusBytes("xfa_issue14315.pdf"), "form.pdf");
    expect(active()!.isXfa).toBe(true);
    await h.store.replaceFor("t0")(pdfs[0]);
    expect(active()!.isXfa).toBe(false);
    await h.store.undo();
    expect(active()!.isXfa).toBe(true);
  });
});

describe("tabs and closing", () => {
  beforeEach(async () => {
    for (const name of ["a.pdf", "b.pdf", "c.pdf"]) await h.store.open(pdfs[state().docs.length], name);
  });

  const tabs = () => state().docs.map(({ id, name, dirty }) => ({ id, name, dirty }));

  it("activates the most recently opened remaining document, then Home", async () => {
    h.store.switchTab("t0");
    h.store.close();
    expect(state().activeId).toBe("t2");
    h.store.close();
    expect(state().activeId).toBe("t1");
    h.store.close();
    expect(state().activeId).toBeNull();
    expect(h.renderers.every((r) => r.destroyed)).toBe(true);
  });

  it("keeps the active document when another one closes", () => {
    h.store.closeTab("t0");
    expect(state().activeId).toBe("t2");
    expect(tabs().map((tab) => tab.id)).toEqual(["t1", "t2"]);
  });

  it("makes a dirty document active before asking, and closes it only when confirmed", async () => {
    await h.store.replaceFor("t0")(pdfs[9]);
    h.store.closeTab("t0");
    expect(state()).toMatchObject({ activeId: "t0", confirmCloseId: "t0" });
    expect(state().docs).toHaveLength(3);
    h.store.cancelClose();
    expect(state().confirmCloseId).toBeNull();
    expect(state().docs).toHaveLength(3);
    h.store.closeTab("t0");
    h.store.confirmClose();
    expect(state().confirmCloseId).toBeNull();
    expect(tabs().map((tab) => tab.id)).toEqual(["t1", "t2"]);
    expect(state().activeId).toBe("t2");
  });

  it("goes Home with every document still open, and back", () => {
    h.store.goHome();
    expect(state().activeId).toBeNull();
    h.store.close();
    expect(state().docs).toHaveLength(3);
    h.store.switchTab("t1");
    expect(state().activeId).toBe("t1");
    h.store.switchTab("t9");
    expect(state().activeId).toBe("t1");
  });

  it("never reuses an id", async () => {
    h.store.closeTab("t2");
    await h.store.open(pdfs[7], "d.pdf");
    expect(tabs().map((tab) => tab.id)).toEqual(["t0", "t1", "t3"]);
  });
});

describe("saving", () => {
  it.each([
    ["report.pdf", "report.pdf"],
    ["REPORT.PDF", "REPORT.pdf"],
    ["archive.pdf.pdf", "archive.pdf.pdf"],
    ["notes", "notes.pdf"],
  ])("proposes %s as %s and writes the current bytes", async (name, proposal) => {
    await h.store.open(pdfs[0], name);
    await h.store.replaceFor("t0")(pdfs[1]);
    h.nextSaveName = "out.pdf";
    const saved = await h.store.save();
    expect(h.saveProposals).toEqual([proposal]);
    expect(saved).toBe(path.join(h.folder, "out.pdf"));
    expect(new Uint8Array(readFileSync(saved!))).toEqual(pdfs[1]);
    expect(active()).toMatchObject({ dirty: false, name, bytes: pdfs[1] });
  });

  it("marks the document changed again after an undo", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    await h.store.replaceFor("t0")(pdfs[1]);
    h.nextSaveName = "a.pdf";
    await h.store.save();
    const rev = active()!.rev;
    await h.store.undo();
    expect(active()!.dirty).toBe(true);
    expect(active()!.rev).toBeGreaterThan(rev);
  });

  it("changes nothing when the dialog is cancelled or there is no document", async () => {
    expect(await h.store.save()).toBeNull();
    expect(h.saveProposals).toEqual([]);
    await h.store.open(pdfs[0], "a.pdf");
    await h.store.replaceFor("t0")(pdfs[1]);
    expect(await h.store.save()).toBeNull();
    expect(active()!.dirty).toBe(true);
  });

  it("saves the document it is asked about, whichever is active", async () => {
    await h.store.open(pdfs[0], "edited.pdf");
    await h.store.replaceFor("t0")(pdfs[1]);
    await h.store.open(pdfs[2], "dropped.pdf");
    h.nextSaveName = "kept.pdf";
    const saved = await h.store.saveDocument("t0");
    expect(h.saveProposals).toEqual(["edited.pdf"]);
    expect(new Uint8Array(readFileSync(saved!))).toEqual(pdfs[1]);
    expect(state().docs.map((doc) => [doc.name, doc.dirty])).toEqual([
      ["edited.pdf", false],
      ["dropped.pdf", false],
    ]);
    expect(await h.store.saveDocument("t7")).toBeNull();
  });

  it("raises a failed write and stays dirty", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    await h.store.replaceFor("t0")(pdfs[1]);
    h.nextSaveName = "a.pdf";
    h.failWrites = true;
    await expect(h.store.save()).rejects.toBe("Could not save the file.");
    expect(active()!.dirty).toBe(true);
  });
});

describe("openPath", () => {
  it("opens the file under its own name and records it among the recent files", async () => {
    const file = h.writeFile("Quarterly report.pdf", pdfs[0]);
    await h.store.openPath(file);
    expect(active()?.name).toBe("Quarterly report.pdf");
    expect(h.recents).toEqual([
      { path: file, name: "Quarterly report.pdf", size: pdfs[0].byteLength, openedAt: 1_700_000_000_000 },
    ]);
  });

  it.each([
    ["a damaged file", () => corpusBytes("not_a_pdf.pdf")],
    ["a file that needs a password", () => corpusBytes("issue6010_1.pdf")],
  ])("records %s too", async (_, bytes) => {
    const file = h.writeFile("x.pdf", bytes());
    await h.store.openPath(file);
    expect(h.recents.map((entry) => entry.path)).toEqual([file]);
  });

  it("records a file refused by the limit", async () => {
    for (let n = 0; n < 12; n++) await h.store.open(pdfs[n], `${n}.pdf`);
    await h.store.openPath(h.writeFile("13.pdf", pdfs[13]));
    expect(state().error).toBe("You can have up to 12 documents open. Close one first.");
    expect(h.recents).toHaveLength(1);
  });

  it("raises the host's error for an unreadable path and touches nothing", async () => {
    await h.store.open(new Uint8Array(), "broken.pdf");
    await expect(h.store.openPath(path.join(h.folder, "missing.pdf"))).rejects.toBe("Could not read the file.");
    expect(state().error).toBe("Could not open this PDF.");
    expect(h.recents).toEqual([]);
  });

  it("ignores a failure to record the recent file", async () => {
    h.failRecents = true;
    await expect(h.store.openPath(h.writeFile("a.pdf", pdfs[0]))).resolves.toBeUndefined();
    expect(state().docs).toHaveLength(1);
  });
});

describe("quitting", () => {
  it("lets the window close at once when nothing is unsaved", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    await expect(h.store.requestQuit()).resolves.toBe(true);
    expect(state().quitAsked).toBe(false);
  });

  it("asks while documents are dirty and waits for the answer", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    await h.store.replaceFor("t0")(pdfs[1]);
    const first = h.store.requestQuit();
    const second = h.store.requestQuit();
    expect(state().quitAsked).toBe(true);
    h.store.answerQuit(false);
    await expect(first).resolves.toBe(false);
    await expect(second).resolves.toBe(false);
    expect(state().quitAsked).toBe(false);

    const third = h.store.requestQuit();
    h.store.answerQuit(true);
    await expect(third).resolves.toBe(true);
  });
});

describe("teardown", () => {
  it("destroys every renderer, also of a load that finishes afterwards", async () => {
    await h.store.open(pdfs[0], "a.pdf");
    const late = h.store.open(pdfs[1], "b.pdf");
    h.store.dispose();
    await late;
    expect(h.renderers).toHaveLength(2);
    expect(h.renderers.every((r) => r.destroyed)).toBe(true);
    expect(state().docs).toEqual([]);
  });
});
