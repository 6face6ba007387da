// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ErrorBoundary } from "./ErrorBoundary";

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

let failing = true;

function Fragile() {
  if (failing) throw new Error("view broke");
  return <p>View drawn</p>;
}

describe("error screen", () => {
  it("replaces everything below it, logs the failure, and draws again on Try again", () => {
    const log = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const onReset = vi.fn(() => {
      failing = false;
    });
    failing = true;
    render(
      <ErrorBoundary onReset={onReset}>
        <header>Title bar</header>
        <Fragile />
      </ErrorBoundary>,
    );
    expect(screen.queryByText("Title bar")).toBeNull();
    expect(screen.getByText("Something went wrong on this screen.")).toBeTruthy();
    expect(screen.getByText("Try again, and reopen Quillet if it keeps happening.")).toBeTruthy();
    expect(log.mock.calls.some((call) => call[0] === "render error" && (call[1] as Error).message === "view broke")).toBe(true);

    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(onReset).toHaveBeenCalledTimes(1);
    expect(screen.getByText("Title bar")).toBeTruthy();
    expect(screen.getByText("View drawn")).toBeTruthy();
  });

  it("shows the error screen again when the view still fails", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    failing = true;
    render(
      <ErrorBoundary>
        <Fragile />
      </ErrorBoundary>,
    );
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.getByText("Something went wrong on this screen.")).toBeTruthy();
  });

  it("leaves working views alone", () => {
    function Counter() {
      const [n, setN] = useState(0);
      return <button onClick={() => setN(n + 1)}>count {n}</button>;
    }
    render(
      <ErrorBoundary>
        <Counter />
      </ErrorBoundary>,
    );
    fireEvent.click(screen.getByRole("button"));
    expect(screen.getByRole("button").textContent).toBe("count 1");
  });
});
