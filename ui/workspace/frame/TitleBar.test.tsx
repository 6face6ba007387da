// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setHostTransport } from "../../host";
import { createFakeTransport, type FakeTransport } from "../../host/testing/fake-transport";
import { TitleBar } from "./TitleBar";

let host: FakeTransport;

beforeEach(() => {
  host = createFakeTransport({ "shell.is_maximized": () => false }, () => null);
  setHostTransport(host);
});

afterEach(() => {
  cleanup();
  setHostTransport(null);
  vi.restoreAllMocks();
});

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));
const windowCommands = () => host.commands().filter((command) => command !== "shell.is_maximized");

function dragRegion(container: HTMLElement): HTMLElement {
  const region = container.querySelector<HTMLElement>("[data-drag-region]");
  if (!region) throw new Error("no drag region");
  return region;
}

describe("title bar", () => {
  it("shows the mark, the name and the window buttons, and no settings button by default", async () => {
    const { container } = render(<TitleBar />);
    await settle();
    const mark = container.querySelector("svg.title-bar__mark");
    expect([mark?.getAttribute("width"), mark?.getAttribute("height")]).toEqual(["18", "18"]);
    expect(screen.getByText("Quillet PDF")).toBeTruthy();
    expect(screen.getAllByRole("button").map((button) => button.getAttribute("aria-label"))).toEqual([
      "Minimize",
      "Maximize",
      "Close",
    ]);
  });

  it.each([
    ["Minimize", "shell.minimize"],
    ["Maximize", "shell.toggle_maximize"],
    ["Close", "shell.close_request"],
  ])("%s sends %s", async (name, command) => {
    render(<TitleBar />);
    await settle();
    fireEvent.click(screen.getByRole("button", { name }));
    await settle();
    expect(windowCommands()).toEqual([command]);
  });

  it("has a settings button when there is a panel to open", () => {
    const open = vi.fn();
    render(<TitleBar onOpenSettings={open} />);
    const button = screen.getByRole("button", { name: "Settings" });
    expect(button.getAttribute("title")).toBe("Settings");
    fireEvent.click(button);
    expect(open).toHaveBeenCalledTimes(1);
  });

  it("toggles maximise on a double-click of the drag region", async () => {
    const { container } = render(<TitleBar />);
    fireEvent.doubleClick(dragRegion(container));
    await settle();
    expect(windowCommands()).toEqual(["shell.toggle_maximize"]);
  });

  it("starts moving the window only after the pointer travels, once per press", async () => {
    const { container } = render(<TitleBar />);
    const region = dragRegion(container);
    fireEvent.pointerDown(region, { button: 0, pointerId: 1, clientX: 200, clientY: 10 });
    fireEvent.pointerMove(region, { pointerId: 1, clientX: 201, clientY: 11 });
    await settle();
    expect(windowCommands()).toEqual([]);
    fireEvent.pointerMove(region, { pointerId: 1, clientX: 210, clientY: 12 });
    fireEvent.pointerMove(region, { pointerId: 1, clientX: 260, clientY: 30 });
    await settle();
    expect(windowCommands()).toEqual(["shell.start_drag"]);
  });

  it("ignores presses of other buttons and moves after the release", async () => {
    const { container } = render(<TitleBar />);
    const region = dragRegion(container);
    fireEvent.pointerDown(region, { button: 2, pointerId: 1, clientX: 200, clientY: 10 });
    fireEvent.pointerMove(region, { pointerId: 1, clientX: 260, clientY: 10 });
    fireEvent.pointerDown(region, { button: 0, pointerId: 1, clientX: 200, clientY: 10 });
    fireEvent.pointerUp(region, { button: 0, pointerId: 1, clientX: 200, clientY: 10 });
    fireEvent.pointerMove(region, { pointerId: 1, clientX: 260, clientY: 10 });
    await settle();
    expect(windowCommands()).toEqual([]);
  });

  it("reports a failed window command on the console and keeps working", async () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    host.on({
      "shell.minimize": () => {
        throw new TypeError("Failed to fetch");
      },
    });
    render(<TitleBar />);
    fireEvent.click(screen.getByRole("button", { name: "Minimize" }));
    await settle();
    expect(log).toHaveBeenCalledWith("[handled error] could not minimise the window", expect.any(TypeError));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    await settle();
    expect(windowCommands()).toEqual(["shell.minimize", "shell.close_request"]);
  });
});
