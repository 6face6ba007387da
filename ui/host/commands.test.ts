// The command names and argument names are the contract with the native host: a typo here
// only shows up as "unknown command" in the real app.
import { afterEach, describe, expect, it } from "vitest";
import {
  appVersion,
  destroyWindow,
  getStartupFile,
  hostReady,
  isWindowMaximized,
  minimizeWindow,
  openDefaultAppsSettings,
  openFolder,
  openUrl,
  openWithDefaultApp,
  requestWindowClose,
  revealInFolder,
  sendTelemetryPing,
  setZoomFactor,
  startLoopback,
  startWindowDrag,
  toggleMaximizeWindow,
} from "./index";
import { createFakeTransport, type FakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

function hostAnswering(value: unknown): FakeTransport {
  const fake = createFakeTransport({}, () => value);
  setHostTransport(fake);
  return fake;
}

afterEach(() => setHostTransport(null));

describe("bridge functions send the agreed commands", () => {
  it.each([
    ["revealInFolder", () => revealInFolder("/a b/c.pdf"), "reveal", { path: "/a b/c.pdf" }],
    ["openFolder", () => openFolder("/out"), "open_path", { path: "/out" }],
    ["openWithDefaultApp", () => openWithDefaultApp("/out/a.docx"), "open_file", { path: "/out/a.docx" }],
    ["openUrl", () => openUrl("https://quilletpdf.com/terms"), "open_url", { url: "https://quilletpdf.com/terms" }],
    ["openDefaultAppsSettings", () => openDefaultAppsSettings(), "open_default_apps_settings", {}],
    ["getStartupFile", () => getStartupFile(), "startup_file", {}],
    ["sendTelemetryPing", () => sendTelemetryPing(), "send_telemetry_ping", {}],
    ["minimizeWindow", () => minimizeWindow(), "shell.minimize", {}],
    ["toggleMaximizeWindow", () => toggleMaximizeWindow(), "shell.toggle_maximize", {}],
    ["isWindowMaximized", () => isWindowMaximized(), "shell.is_maximized", {}],
    ["requestWindowClose", () => requestWindowClose(), "shell.close_request", {}],
    ["destroyWindow", () => destroyWindow(), "shell.destroy", {}],
    ["startWindowDrag", () => startWindowDrag(), "shell.start_drag", {}],
    ["setZoomFactor", () => setZoomFactor(1.3), "shell.set_zoom", { factor: 1.3 }],
    ["appVersion", () => appVersion(), "shell.version", {}],
    ["hostReady", () => hostReady(), "shell.ready", {}],
  ])("%s", async (_name, call, command, args) => {
    const fake = hostAnswering(null);
    await call();
    expect(fake.calls).toEqual([{ command, args }]);
  });

  it("passes a refused link's error on", async () => {
    setHostTransport(
      createFakeTransport({
        open_url: () => {
          throw "invalid url";
        },
      }),
    );
    await expect(openUrl("HTTPS://x")).rejects.toBe("invalid url");
  });
});

describe("answers are checked", () => {
  it.each([
    ["/home/me/Report.PDF", "/home/me/Report.PDF"],
    [null, null],
    [42, null],
  ])("startup_file %j gives %j", async (answer, expected) => {
    hostAnswering(answer);
    expect(await getStartupFile()).toBe(expected);
  });

  it("gives the loopback port", async () => {
    hostAnswering(51234);
    expect(await startLoopback()).toBe(51234);
  });

  it.each([[null], ["51234"], [0], [70000], [1.5]])("refuses the port answer %j with the sign-in error", async (answer) => {
    hostAnswering(answer);
    await expect(startLoopback()).rejects.toBe("Could not start sign-in. Please try again.");
  });

  it.each([
    [true, true],
    [false, false],
    ["yes", false],
  ])("is_maximized %j reads as %j", async (answer, expected) => {
    hostAnswering(answer);
    expect(await isWindowMaximized()).toBe(expected);
  });

  it("gives the version text", async () => {
    hostAnswering("1.2.8");
    expect(await appVersion()).toBe("1.2.8");
  });
});
