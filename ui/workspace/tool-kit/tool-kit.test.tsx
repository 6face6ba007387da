// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setHostTransport } from "../../host";
import { hostEventHub } from "../../host/event-hub";
import { createFakeTransport, type FakeTransport } from "../../host/testing/fake-transport";
import { FilePicker } from "./FilePicker";
import { ResultPanel } from "./ResultPanel";
import { useBusy } from "./use-busy";

const FILES: Record<string, string> = {
  "/in/a.pdf": "%PDF-a",
  "/in/b.PDF": "%PDF-b",
  "/in/photo.jpg": "JPEG",
};

let host: FakeTransport;

beforeEach(() => {
  host = createFakeTransport({
    read_file: (args) => {
      const text = FILES[String(args.path)];
      if (text === undefined) throw "Could not read the file.";
      return new TextEncoder().encode(text).buffer;
    },
  }, () => null);
  setHostTransport(host);
});

afterEach(() => {
  cleanup();
  setHostTransport(null);
  vi.restoreAllMocks();
});

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));
const drag = (type: string, paths: string[] = []) =>
  act(() => hostEventHub().emit("drag-drop", { type, paths, position: { x: 1, y: 1 } }));

function pickerWith(props: Partial<Parameters<typeof FilePicker>[0]> = {}) {
  const handed: string[][] = [];
  const view = render(<FilePicker onFiles={(files) => handed.push(files.map((file) => file.name))} {...props} />);
  return { handed, button: () => view.getByRole("button") };
}

describe("file picker", () => {
  it("asks the host's dialog with its filter and hands over what was read", async () => {
    host.on({ "shell.open_dialog": () => ["/in/a.pdf", "/in/b.PDF"] });
    const { handed, button } = pickerWith({ multiple: true });
    await settle();
    expect(button().textContent).toBe("＋Choose a fileClick or drop files here");
    fireEvent.click(button());
    await settle();
    expect(host.calls.find((call) => call.command === "shell.open_dialog")?.args).toEqual({
      multiple: true,
      directory: false,
      filters: [{ name: "PDF", extensions: ["pdf"] }],
    });
    expect(handed).toEqual([["a.pdf", "b.PDF"]]);
  });

  it.each([
    ["a cancelled dialog", null],
    ["a chosen file that cannot be read", "/in/gone.pdf"],
  ])("hands over nothing after %s", async (_label, answer) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    host.on({ "shell.open_dialog": () => answer });
    const { handed, button } = pickerWith();
    await settle();
    fireEvent.click(button());
    await settle();
    expect(handed).toEqual([]);
  });

  it("marks itself while files are dragged over the window and unmarks on leave or drop", async () => {
    const { button } = pickerWith();
    await settle();
    await drag("enter");
    expect(button().className).toContain("is-target");
    await drag("leave");
    expect(button().className).not.toContain("is-target");
    await drag("over");
    await drag("drop", []);
    expect(button().className).not.toContain("is-target");
  });

  it.each([
    ["one PDF from an image and two PDFs", { multiple: false }, ["/in/photo.jpg", "/in/a.pdf", "/in/b.PDF"], [["a.pdf"]]],
    ["several PDFs", { multiple: true }, ["/in/photo.jpg", "/in/a.pdf", "/in/b.PDF"], [["a.pdf", "b.PDF"]]],
    ["images only", { multiple: true, filter: "image" as const }, ["/in/photo.jpg", "/in/a.pdf"], [["photo.jpg"]]],
    ["nothing when no path fits", { multiple: true }, ["/in/photo.jpg"], []],
    ["nothing when one kept path cannot be read", { multiple: true }, ["/in/a.pdf", "/in/gone.pdf"], []],
  ])("a drop keeps %s", async (_label, props, paths, expected) => {
    const { handed } = pickerWith(props);
    await settle();
    await drag("drop", paths);
    await settle();
    expect(handed).toEqual(expected);
  });

  it("stops listening once it is gone", async () => {
    const { handed } = pickerWith();
    await settle();
    cleanup();
    await drag("drop", ["/in/a.pdf"]);
    await settle();
    expect(handed).toEqual([]);
    expect(host.commands()).not.toContain("read_file");
  });
});

describe("result panel", () => {
  it("names the saved file and opens it, shows its folder, or starts over", async () => {
    let resets = 0;
    render(<ResultPanel path="/out/Report (merged).pdf" onReset={() => resets++} />);
    expect(screen.getByRole("status").textContent).toBe("Done. Report (merged).pdf");
    expect(screen.getByText("Saved to your computer")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Open" }));
    fireEvent.click(screen.getByRole("button", { name: "Show in folder" }));
    fireEvent.click(screen.getByRole("button", { name: "Run again" }));
    await settle();
    expect(host.calls).toEqual([
      { command: "open_file", args: { path: "/out/Report (merged).pdf" } },
      { command: "reveal", args: { path: "/out/Report (merged).pdf" } },
    ]);
    expect(resets).toBe(1);
  });

  it("shows the tool's own line instead of the default", () => {
    render(<ResultPanel path="C:\\out\\parts" note="Saved 3 PDFs." onReset={() => undefined} />);
    expect(screen.getByText("Saved 3 PDFs.")).toBeTruthy();
    expect(screen.getByRole("status").textContent).toBe("Done. parts");
  });
});

describe("busy flag", () => {
  function Probe({ job, onResult }: { job: () => Promise<string>; onResult: (outcome: string) => void }) {
    const [busy, run] = useBusy();
    return (
      <button type="button" onClick={() => run(job).then(onResult, (error: unknown) => onResult(`failed: ${String(error)}`))}>
        {busy ? "busy" : "idle"}
      </button>
    );
  }

  it("is raised while the job runs, passes its result or error through, and is lowered after", async () => {
    const outcomes: string[] = [];
    let finish!: (value: string) => void;
    let fail!: (error: unknown) => void;
    const jobs = [() => new Promise<string>((resolve) => (finish = resolve)), () => new Promise<string>((_resolve, reject) => (fail = reject))];
    let next = 0;
    render(<Probe job={() => jobs[next++]!()} onResult={(outcome) => outcomes.push(outcome)} />);
    const button = screen.getByRole("button");
    fireEvent.click(button);
    expect(button.textContent).toBe("busy");
    await act(async () => finish("made"));
    expect(button.textContent).toBe("idle");
    fireEvent.click(button);
    expect(button.textContent).toBe("busy");
    await act(async () => fail("broken"));
    expect(button.textContent).toBe("idle");
    expect(outcomes).toEqual(["made", "failed: broken"]);
  });
});
