// A store wired to the real engine (PDF.js in Node) and to a host that reads and writes a real
// temporary folder, with the renderers it made kept for inspection.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { PDFDocument, StandardFonts } from "pdf-lib";
import { openPageRenderer, type PageRenderer } from "../../../engine";
import { DocumentStore } from "../document-store";
import type { DocumentStoreDeps, RecentFileEntry } from "../types";

export interface TrackedRenderer {
  renderer: PageRenderer;
  destroyed: boolean;
}

export interface StoreHarness {
  store: DocumentStore;
  /** The parts the store was made with, for a provider under test. */
  deps: DocumentStoreDeps;
  folder: string;
  renderers: TrackedRenderer[];
  recents: RecentFileEntry[];
  widths: number[];
  /** What the next save dialog answers: a file name in the folder, or null for "cancelled". */
  nextSaveName: string | null;
  saveProposals: string[];
  failRecents: boolean;
  failWrites: boolean;
  writeFile(name: string, bytes: Uint8Array): string;
  cleanUp(): void;
}

export function makeStoreHarness(): StoreHarness {
  const folder = mkdtempSync(path.join(tmpdir(), "quillet-store-"));
  const harness: StoreHarness = {
    folder,
    renderers: [],
    recents: [],
    widths: [],
    nextSaveName: null,
    saveProposals: [],
    failRecents: false,
    failWrites: false,
    store: undefined as unknown as DocumentStore,
    deps: undefined as unknown as DocumentStoreDeps,
    writeFile(name, bytes) {
      const file = path.join(folder, name);
      writeFileSync(file, bytes);
      return file;
    },
    cleanUp() {
      rmSync(folder, { recursive: true, force: true });
    },
  };
  harness.deps = {
    async openRenderer(bytes, width, password) {
      harness.widths.push(width);
      const renderer = await openPageRenderer(bytes, width, password);
      const tracked: TrackedRenderer = { renderer, destroyed: false };
      harness.renderers.push(tracked);
      return {
        get meta() {
          return renderer.meta;
        },
        width: renderer.width,
        render: (index, w) => renderer.render(index, w),
        draw: (index, w, signal) => renderer.draw(index, w, signal),
        reading: renderer.reading,
        destroy() {
          tracked.destroyed = true;
          renderer.destroy();
        },
      };
    },
    async readFileAsFile(file) {
      let bytes: Buffer;
      try {
        bytes = readFileSync(file);
      } catch {
        throw "Could not read the file.";
      }
      return new File([new Uint8Array(bytes)], path.basename(file), { type: "application/pdf" });
    },
    async saveBytesAs(bytes, proposedName) {
      harness.saveProposals.push(proposedName);
      if (harness.nextSaveName === null) return null;
      if (harness.failWrites) throw "Could not save the file.";
      return harness.writeFile(harness.nextSaveName, bytes);
    },
    async writeBytes(file, bytes) {
      if (harness.failWrites) throw "Could not save the file.";
      writeFileSync(file, bytes);
    },
    addRecent(entry) {
      if (harness.failRecents) throw new Error("settings are read-only");
      harness.recents.push(entry);
    },
    now: () => 1_700_000_000_000,
  };
  harness.store = new DocumentStore(harness.deps);
  return harness;
}

/** A small real PDF whose pages carry the given lines of text. */
export async function makePdf(...pages: string[]): Promise<Uint8Array> {
  const doc = await PDFDocument.create();
  const font = await doc.embedFont(StandardFonts.Helvetica);
  for (const text of pages.length ? pages : ["blank"]) {
    const page = doc.addPage([300, 400]);
    page.drawText(text, { x: 20, y: 360, size: 14, font });
  }
  return doc.save();
}
