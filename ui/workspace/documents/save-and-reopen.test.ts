import { readFileSync } from "node:fs";
import path from "node:path";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { makeEncryptedPdf } from "../../engine/testing/encrypted-pdf";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { CLOSED_TABS_KEPT } from "./closed-tabs";
import { makePdf, makeStoreHarness, type StoreHarness } from "./testing/store-harness";

let h: StoreHarness;
let pdfs: Uint8Array[];

beforeAll(async () => {
  useNodePdfLibrary();
  pdfs = await Promise.all(Array.from({ length: 3 }, (_, n) => makePdf(`version ${n}`)));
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

describe("saving in place", () => {
  it("writes a document opened from a file back to that file, without a dialog", async () => {
    const file = h.writeFile("paper.pdf", pdfs[0]);
    await h.store.openPath(file);
    await h.store.replaceFor(state().activeId)(pdfs[1]);
    expect(await h.store.saveInPlace()).toBe(file);
    expect(new Uint8Array(readFileSync(file))).toEqual(pdfs[1]);
    expect(h.saveProposals).toEqual([]);
    expect(active()).toMatchObject({ dirty: false, path: file });
  });

  it("asks where for a document that has no file, and stays unbound to the chosen one", async () => {
    await h.store.open(pdfs[0], "made.pdf");
    await h.store.replaceFor(state().activeId)(pdfs[1]);
    h.nextSaveName = "chosen.pdf";
    expect(await h.store.saveInPlace()).toBe(path.join(h.folder, "chosen.pdf"));
    expect(h.saveProposals).toEqual(["made.pdf"]);
    expect(active()).toMatchObject({ dirty: false, path: null });
  });

  it("keeps the document unsaved and raises when the write fails", async () => {
    const file = h.writeFile("paper.pdf", pdfs[0]);
    await h.store.openPath(file);
    await h.store.replaceFor(state().activeId)(pdfs[1]);
    h.failWrites = true;
    await expect(h.store.saveInPlace()).rejects.toBe("Could not save the file.");
    expect(active()!.dirty).toBe(true);
    expect(new Uint8Array(readFileSync(file))).toEqual(pdfs[0]);
  });

  it("keeps the file of a protected document opened with its password", async () => {
    const file = h.writeFile("locked.pdf", await makeEncryptedPdf("secret"));
    await h.store.openPath(file);
    expect(state().pending).not.toBeNull();
    await h.store.submitPassword("secret");
    expect(active()).toMatchObject({ path: file, encrypted: true });
  });

  it("gives nothing without an active document", async () => {
    expect(await h.store.saveInPlace()).toBeNull();
  });
});

describe("reopening closed tabs", () => {
  it("brings back the most recently closed file first, with the page it showed", async () => {
    const first = h.writeFile("first.pdf", pdfs[0]);
    const second = h.writeFile("second.pdf", pdfs[1]);
    await h.store.openPath(first);
    h.store.notePage(state().activeId!, 4);
    await h.store.openPath(second);
    h.store.notePage(state().activeId!, 2);
    h.store.closeTab("t1");
    h.store.closeTab("t0");
    expect(await h.store.reopenClosed()).toEqual({ path: first, page: 4 });
    expect(active()).toMatchObject({ name: "first.pdf", path: first });
    expect(await h.store.reopenClosed()).toEqual({ path: second, page: 2 });
    expect(await h.store.reopenClosed()).toBeNull();
  });

  it("remembers only documents that came from a file, and only once they are really closed", async () => {
    await h.store.open(pdfs[0], "in memory.pdf");
    h.store.closeTab("t0");
    const file = h.writeFile("edited.pdf", pdfs[1]);
    await h.store.openPath(file);
    await h.store.replaceFor("t1")(pdfs[2]);
    h.store.closeTab("t1");
    h.store.cancelClose();
    expect(await h.store.reopenClosed()).toBeNull();
    h.store.closeTab("t1");
    h.store.confirmClose();
    expect(await h.store.reopenClosed()).toEqual({ path: file, page: 0 });
  });

  it("keeps the last few closed tabs, most recent first", async () => {
    const files = Array.from({ length: CLOSED_TABS_KEPT + 2 }, (_, n) => h.writeFile(`f${n}.pdf`, pdfs[0]));
    for (const file of files) {
      await h.store.openPath(file);
      h.store.close();
    }
    const reopened: string[] = [];
    for (let closed = await h.store.reopenClosed(); closed; closed = await h.store.reopenClosed()) reopened.push(closed.path);
    expect(reopened).toEqual(files.slice(2).reverse());
  });

  it("raises the host's error when the file has gone", async () => {
    const file = h.writeFile("gone.pdf", pdfs[0]);
    await h.store.openPath(file);
    h.store.close();
    h.cleanUp();
    await expect(h.store.reopenClosed()).rejects.toBe("Could not read the file.");
    expect(state().docs).toEqual([]);
  });
});
