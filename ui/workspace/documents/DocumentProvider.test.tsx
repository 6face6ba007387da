// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { readFileSync } from "node:fs";
import path from "node:path";
import { StrictMode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { mayClose } from "../../app/close-guard";
import { deliverPath } from "../../app/file-intake";
import { corpusBytes } from "../../engine/testing/corpus";
import { useNodePdfLibrary } from "../../engine/testing/node-library";
import { useDocument, type DocumentContextValue } from "./document-context";
import { DocumentProvider } from "./DocumentProvider";
import { makePdf, makeStoreHarness, type StoreHarness } from "./testing/store-harness";

let h: StoreHarness;
let latest: DocumentContextValue;
let pdfs: Uint8Array[];

function Probe() {
  latest = useDocument();
  return <p data-testid="tabs">{latest.tabs.map((tab) => `${tab.name}${tab.dirty ? "*" : ""}`).join(",")}</p>;
}

function mount() {
  return render(
    <DocumentProvider deps={h.deps}>
      <Probe />
    </DocumentProvider>,
  );
}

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

async function openDirty(name: string) {
  await act(() => latest.openPath(h.writeFile(name, pdfs[0])));
  await act(() => latest.replace(pdfs[1]));
}

describe("useDocument", () => {
  it("fails outside the provider with its own sentence", () => {
    expect(() => render(<Probe />)).toThrow("useDocument must be used within DocumentProvider");
  });
});

describe("under StrictMode", () => {
  it("survives the effects being set up twice and still guards the window", async () => {
    render(
      <StrictMode>
        <DocumentProvider deps={h.deps}>
          <Probe />
        </DocumentProvider>
      </StrictMode>,
    );
    await openDirty("strict.pdf");
    expect(screen.getByTestId("tabs").textContent).toBe("strict.pdf*");
    const answer = mayClose();
    fireEvent.click(await screen.findByRole("button", { name: "Keep working" }));
    await expect(answer).resolves.toBe(false);
  });
});

describe("paths from outside", () => {
  it("opens a path that arrived before the provider was there", async () => {
    deliverPath(h.writeFile("early.pdf", pdfs[0]));
    mount();
    await waitFor(() => expect(screen.getByTestId("tabs").textContent).toBe("early.pdf"));
  });
});

describe("the window's close request", () => {
  it("closes at once with nothing unsaved", async () => {
    mount();
    await act(() => latest.openPath(h.writeFile("clean.pdf", pdfs[0])));
    await expect(mayClose()).resolves.toBe(true);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("asks with the quit dialog and follows the answer", async () => {
    mount();
    await openDirty("a.pdf");
    await openDirty("b.pdf");

    let answer = mayClose();
    const dialog = await screen.findByRole("dialog", { name: "Unsaved changes" });
    expect(dialog.textContent).toContain("2 open documents have changes you haven’t saved to a file. Quit and lose them?");
    fireEvent.keyDown(window, { key: "Escape" });
    await expect(answer).resolves.toBe(false);
    expect(screen.queryByRole("dialog")).toBeNull();

    answer = mayClose();
    fireEvent.click(await screen.findByRole("button", { name: "Quit anyway" }));
    await expect(answer).resolves.toBe(true);
  });

  it("lets the window go once the provider is gone", async () => {
    const view = mount();
    await openDirty("a.pdf");
    view.unmount();
    await expect(mayClose()).resolves.toBe(true);
  });
});

describe("the password prompt", () => {
  it("keeps asking until the password is right", async () => {
    mount();
    await act(() => latest.openPath(h.writeFile("locked.pdf", corpusBytes("issue6010_1.pdf"))));
    const dialog = await screen.findByRole("dialog", { name: "Password required" });
    expect(dialog.textContent).toContain("This PDF is protected. Enter its password to open it.");
    const field = screen.getByPlaceholderText("Password") as HTMLInputElement;
    const open = screen.getByRole("button", { name: "Open" }) as HTMLButtonElement;
    expect(open.disabled).toBe(true);

    fireEvent.change(field, { target: { value: "wrong" } });
    fireEvent.click(open);
    await waitFor(() => expect(dialog.textContent).toContain("That password was incorrect. Try again."));
    expect(field.value).toBe("wrong");

    fireEvent.change(field, { target: { value: "abc" } });
    fireEvent.submit(field.form!);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(latest.doc).toMatchObject({ name: "locked.pdf", encrypted: true });
  });

  it("opens nothing and says nothing when cancelled", async () => {
    mount();
    await act(() => latest.openPath(h.writeFile("locked.pdf", corpusBytes("issue6010_1.pdf"))));
    fireEvent.click(await screen.findByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(latest.tabs).toEqual([]);
    expect(latest.error).toBeNull();
  });
});

describe("the close dialog", () => {
  it("saves before closing, and stays when the save dialog is cancelled", async () => {
    mount();
    await openDirty("Draft.PDF");
    act(() => latest.close());
    const dialog = await screen.findByRole("dialog", { name: "Unsaved changes" });
    expect(dialog.textContent).toContain("“Draft.PDF” has changes you haven’t saved to a file. Close it and lose them?");

    fireEvent.click(screen.getByRole("button", { name: "Save as…" }));
    await waitFor(() => expect(h.saveProposals).toEqual(["Draft.pdf"]));
    expect(screen.getByRole("dialog")).toBeTruthy();

    h.nextSaveName = "final.pdf";
    fireEvent.click(screen.getByRole("button", { name: "Save as…" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(latest.tabs).toEqual([]);
  });

  it("saves and closes the document it asks about when another became active meanwhile", async () => {
    mount();
    await openDirty("Edited.pdf");
    act(() => latest.close());
    await screen.findByRole("dialog", { name: "Unsaved changes" });
    // A file handed over by a second launch while the dialog is up becomes the active one.
    await act(() => latest.openPath(h.writeFile("Arrived.pdf", pdfs[0])));
    expect(latest.doc!.name).toBe("Arrived.pdf");

    h.nextSaveName = "final.pdf";
    fireEvent.click(screen.getByRole("button", { name: "Save as…" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(h.saveProposals).toEqual(["Edited.pdf"]);
    expect(new Uint8Array(readFileSync(path.join(h.folder, "final.pdf")))).toEqual(pdfs[1]);
    expect(latest.tabs).toEqual([{ id: latest.activeId, name: "Arrived.pdf", dirty: false }]);
  });

  it("stays when the document changed while the save dialog was open", async () => {
    mount();
    await openDirty("a.pdf");
    const replaceMeanwhile = latest.replace;
    const save = h.deps.saveBytesAs;
    h.deps.saveBytesAs = async (bytes, proposed, extension) => {
      await replaceMeanwhile(pdfs[0]);
      return save(bytes, proposed, extension);
    };
    h.nextSaveName = "a.pdf";
    act(() => latest.close());
    fireEvent.click(await screen.findByRole("button", { name: "Save as…" }));
    await waitFor(() => expect(h.saveProposals).toEqual(["a.pdf"]));
    await waitFor(() => expect(screen.getByRole("button", { name: "Save as…" }).hasAttribute("disabled")).toBe(false));
    expect(screen.getByRole("dialog", { name: "Unsaved changes" })).toBeTruthy();
    expect(latest.tabs).toEqual([{ id: latest.activeId, name: "a.pdf", dirty: true }]);
  });

  it("shows a failed save in one sentence and keeps the document", async () => {
    mount();
    await openDirty("a.pdf");
    h.nextSaveName = "a.pdf";
    h.failWrites = true;
    act(() => latest.close());
    fireEvent.click(await screen.findByRole("button", { name: "Save as…" }));
    expect((await screen.findByRole("alert")).textContent).toBe("Could not save the file.");
    expect(latest.tabs).toEqual([{ id: latest.activeId, name: "a.pdf", dirty: true }]);
  });

  it("discards and closes", async () => {
    mount();
    await openDirty("a.pdf");
    act(() => latest.close());
    fireEvent.click(await screen.findByRole("button", { name: "Discard & close" }));
    expect(latest.tabs).toEqual([]);
    expect(latest.activeId).toBeNull();
  });
});
