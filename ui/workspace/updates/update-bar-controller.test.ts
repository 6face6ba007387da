import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Update } from "../../host/updates";
import { createUpdateBarController, type UpdateBarDeps } from "./update-bar-controller";

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;

const update = (version: string, installKind: Update["installKind"] = "portable"): Update => ({
  available: true,
  currentVersion: "1.2.8",
  version,
  date: "2026-12-01T10:00:00Z",
  body: "",
  rawJson: {},
  installKind,
});

/** A bar over a scripted updater: `answers` is what each check gives in turn (the last repeats). */
function bar(answers: Array<Update | null | Error>) {
  let checks = 0;
  let installs: Array<{ update: Update; onProgress: (p: number) => void; resolve: () => void; reject: (e: unknown) => void }> = [];
  const opened: string[] = [];
  const deps: UpdateBarDeps = {
    check: async () => {
      const answer = answers[Math.min(checks, answers.length - 1)];
      checks += 1;
      if (answer instanceof Error) throw answer;
      return answer;
    },
    install: (u, onProgress) => new Promise<void>((resolve, reject) => installs.push({ update: u, onProgress, resolve, reject })),
    openDownloadPage: async (u) => void opened.push(u.version),
    now: () => Date.now(),
    setTimeout: (run, ms) => setTimeout(run, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    setInterval: (run, ms) => setInterval(run, ms),
    clearInterval: (handle) => clearInterval(handle as ReturnType<typeof setInterval>),
  };
  const controller = createUpdateBarController(deps);
  const stop = controller.start();
  return {
    controller,
    stop,
    opened,
    checks: () => checks,
    installs: () => installs,
    clearInstalls: () => void (installs = []),
  };
}

beforeEach(() => {
  vi.useFakeTimers({ now: new Date("2026-12-16T09:00:00Z") });
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("update bar schedule", () => {
  it("checks first 2000 ms after start, then every 6 hours", async () => {
    const b = bar([null]);
    await vi.advanceTimersByTimeAsync(1999);
    expect(b.checks()).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(b.checks()).toBe(1);
    await vi.advanceTimersByTimeAsync(6 * HOUR - 2000);
    expect(b.checks()).toBe(2);
    await vi.advanceTimersByTimeAsync(6 * HOUR);
    expect(b.checks()).toBe(3);
    b.stop();
    await vi.advanceTimersByTimeAsync(12 * HOUR);
    expect(b.checks()).toBe(3);
  });

  it.each([
    [29 * MINUTE, 1],
    [30 * MINUTE, 2],
    [40 * MINUTE, 2],
  ])("focus %i ms after the last check began checks again: %i check(s) in all", async (after, total) => {
    const b = bar([null]);
    await vi.advanceTimersByTimeAsync(2000);
    await vi.advanceTimersByTimeAsync(after);
    b.controller.focus();
    await vi.advanceTimersByTimeAsync(0);
    expect(b.checks()).toBe(total);
  });

  it("checks on focus before the first timed check", async () => {
    const b = bar([update("1.3.0")]);
    b.controller.focus();
    await vi.advanceTimersByTimeAsync(0);
    expect(b.controller.view()).toEqual({ kind: "idle", version: "1.3.0" });
  });
});

describe("update bar offer", () => {
  it.each<[string, Array<Update | null | Error>, ReturnType<typeof createUpdateBarController>["view"] extends () => infer V ? V : never]>([
    ["no newer release (equal version answers null)", [null], { kind: "hidden" }],
    ["a newer release", [update("1.3.0")], { kind: "idle", version: "1.3.0" }],
    ["a failed check", [new Error("offline")], { kind: "hidden" }],
  ])("%s", async (_, answers, view) => {
    const b = bar(answers);
    await vi.advanceTimersByTimeAsync(2000);
    expect(b.controller.view()).toEqual(view);
  });

  it("hides the bar when a later check fails", async () => {
    const b = bar([update("1.3.0"), new Error("bad manifest")]);
    await vi.advanceTimersByTimeAsync(2000);
    expect(b.controller.view().kind).toBe("idle");
    await vi.advanceTimersByTimeAsync(6 * HOUR);
    expect(b.controller.view()).toEqual({ kind: "hidden" });
  });

  it("tells subscribers when the picture changes", async () => {
    const b = bar([update("1.3.0")]);
    const seen: string[] = [];
    b.controller.subscribe(() => seen.push(b.controller.view().kind));
    await vi.advanceTimersByTimeAsync(2000);
    b.controller.later();
    expect(seen).toEqual(["idle", "hidden"]);
  });
});

describe("Later", () => {
  it("after Later on 1.2.9, a check finding 1.2.10 shows it at once", async () => {
    const b = bar([update("1.2.9"), update("1.2.10")]);
    await vi.advanceTimersByTimeAsync(2000);
    b.controller.later();
    expect(b.controller.view()).toEqual({ kind: "hidden" });
    await vi.advanceTimersByTimeAsync(40 * MINUTE);
    b.controller.focus();
    await vi.advanceTimersByTimeAsync(0);
    expect(b.controller.view()).toEqual({ kind: "idle", version: "1.2.10" });
  });

  it("keeps the same version hidden on focus after 40 minutes, until 24 hours after Later", async () => {
    const b = bar([update("1.2.9")]);
    await vi.advanceTimersByTimeAsync(2000);
    b.controller.later();
    await vi.advanceTimersByTimeAsync(40 * MINUTE);
    b.controller.focus();
    await vi.advanceTimersByTimeAsync(0);
    expect(b.checks()).toBe(2);
    expect(b.controller.view()).toEqual({ kind: "hidden" });
    // The periodic check at 24 h after start comes 2 s before the snooze ends; the next check after it shows the bar.
    await vi.advanceTimersByTimeAsync(24 * HOUR - 2000 - 40 * MINUTE);
    expect(b.checks()).toBe(6);
    expect(b.controller.view()).toEqual({ kind: "hidden" });
    await vi.advanceTimersByTimeAsync(30 * MINUTE);
    b.controller.focus();
    await vi.advanceTimersByTimeAsync(0);
    expect(b.controller.view()).toEqual({ kind: "idle", version: "1.2.9" });
  });
});

describe("Update now", () => {
  async function offered(installKind: Update["installKind"] = "portable") {
    const b = bar([update("1.3.0", installKind)]);
    await vi.advanceTimersByTimeAsync(2000);
    return b;
  }

  it("turns busy at 0 %, follows the progress in whole per cent and is ignored while busy", async () => {
    const b = await offered();
    b.controller.updateNow();
    expect(b.controller.view()).toEqual({ kind: "busy", version: "1.3.0", percent: 0 });
    b.installs()[0].onProgress(0.426);
    expect(b.controller.view()).toEqual({ kind: "busy", version: "1.3.0", percent: 43 });
    b.controller.updateNow();
    b.controller.later();
    expect(b.installs()).toHaveLength(1);
    expect(b.controller.view().kind).toBe("busy");
  });

  it("returns to the idle bar with no error text when the install fails (a bad signature)", async () => {
    const b = await offered();
    b.controller.updateNow();
    b.installs()[0].reject("The update's signature does not match.");
    await vi.advanceTimersByTimeAsync(0);
    expect(b.controller.view()).toEqual({ kind: "idle", version: "1.3.0" });
    b.controller.updateNow();
    expect(b.installs()).toHaveLength(2);
  });

  it("opens the download page for a packaged copy instead of installing", async () => {
    const b = await offered("package");
    b.controller.updateNow();
    await vi.advanceTimersByTimeAsync(0);
    expect(b.installs()).toHaveLength(0);
    expect(b.opened).toEqual(["1.3.0"]);
    expect(b.controller.view()).toEqual({ kind: "idle", version: "1.3.0" });
  });
});
