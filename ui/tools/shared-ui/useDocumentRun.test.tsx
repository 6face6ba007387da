// @vitest-environment happy-dom
import { act, cleanup, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { DocumentProvider, useDocument, type DocumentContextValue } from "../../workspace/documents";
import { makePdf, makeStoreHarness, type StoreHarness } from "../../workspace/documents/testing/store-harness";
import { useDocumentRun, type DocumentRun } from "./useDocumentRun";

let h: StoreHarness;
let documents: DocumentContextValue;
let dock: DocumentRun;
let pdfs: Uint8Array[];

/** A dock's run state, as a tool's dock shows it. */
function Dock() {
  dock = useDocumentRun();
  return <p data-testid="dock">{dock.error ?? (dock.busy ? "busy" : "idle")}</p>;
}

function Workspace({ dockOpen }: { dockOpen: boolean }) {
  documents = useDocument();
  return (
    <>
      {dockOpen && <Dock />}
      <p data-testid="notice">{documents.notice?.text ?? ""}</p>
    </>
  );
}

function mount(dockOpen = true) {
  return render(
    <DocumentProvider deps={h.deps}>
      <Workspace dockOpen={dockOpen} />
    </DocumentProvider>,
  );
}

const notLoadable = new TextEncoder().encode("these bytes are no PDF");

beforeAll(async () => {
  useNodePdfLibrary();
  pdfs = [await makePdf("one"), await makePdf("two")];
});

beforeEach(() => {
  h = makeStoreHarness();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  cleanup();
  h.cleanUp();
  vi.restoreAllMocks();
});

describe("a dock's run", () => {
  it("shows result bytes that cannot be loaded as its failure and leaves the document as it was", async () => {
    mount();
    await act(() => documents.openPath(h.writeFile("a.pdf", pdfs[0])));
    const before = documents.doc;
    await act(() => dock.run(async () => notLoadable));
    expect(screen.getByTestId("dock").textContent).toBe("Could not update this PDF.");
    expect(documents.doc).toBe(before);
    expect(documents.notice).toBeNull();
  });

  it("installs a good result and is idle again", async () => {
    mount();
    await act(() => documents.openPath(h.writeFile("a.pdf", pdfs[0])));
    await act(() => dock.run(async () => pdfs[1]));
    expect(screen.getByTestId("dock").textContent).toBe("idle");
    expect(documents.doc!.bytes).toBe(pdfs[1]);
  });

  it("tells over the workspace of a failure that comes after the dock was closed", async () => {
    const view = mount();
    await act(() => documents.openPath(h.writeFile("a.pdf", pdfs[0])));
    let finish!: (bytes: Uint8Array) => void;
    let running!: Promise<void>;
    act(() => {
      running = dock.run(() => new Promise<Uint8Array>((resolve) => (finish = resolve)));
    });
    view.rerender(
      <DocumentProvider deps={h.deps}>
        <Workspace dockOpen={false} />
      </DocumentProvider>,
    );
    finish(notLoadable);
    await act(() => running);
    await waitFor(() =>
      expect(screen.getByTestId("notice").textContent).toBe("Could not update this PDF. “a.pdf” has not been changed."),
    );
    expect(documents.doc!.bytes).toEqual(pdfs[0]);
    expect(documents.doc!.dirty).toBe(false);
  });
});
