import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createFakeTransport, type FakeTransport } from "../host/testing/fake-transport";

type CloseGuardModule = typeof import("./close-guard");
type CloseFlowModule = typeof import("./close-flow");

let guards: CloseGuardModule;
let flow: CloseFlowModule;
let host: FakeTransport;
const holder = globalThis as { __quilletHost?: { emit(name: string, payload: unknown): void } };

beforeEach(async () => {
  vi.resetModules();
  delete holder.__quilletHost;
  guards = await import("./close-guard");
  flow = await import("./close-flow");
  const transport = await import("../host/transport");
  host = createFakeTransport({ "shell.destroy": () => null });
  transport.setHostTransport(host);
});

afterEach(() => vi.restoreAllMocks());

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

async function hostAsksToClose() {
  await flow.listenForCloseRequests();
  holder.__quilletHost!.emit("close-requested", null);
  await settle();
}

describe("closing the window", () => {
  it.each([
    ["no guard is set", undefined, ["shell.destroy"]],
    ["the guard allows", () => true, ["shell.destroy"]],
    ["the guard allows later", () => Promise.resolve(true), ["shell.destroy"]],
    ["the guard refuses", () => false, []],
    ["the guard refuses later", () => Promise.resolve(false), []],
    ["the guard answers something else", () => "yes" as unknown as boolean, []],
  ])("when %s", async (_label, guard, commands) => {
    if (guard) guards.setCloseGuard(guard);
    await hostAsksToClose();
    expect(host.commands()).toEqual(commands);
  });

  it("keeps the window when the guard fails", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    guards.setCloseGuard(() => {
      throw new Error("dialog broke");
    });
    await hostAsksToClose();
    expect(host.commands()).toEqual([]);
  });

  it("asks the guard once while a decision is pending", async () => {
    let decide!: (allowed: boolean) => void;
    const guard = vi.fn(() => new Promise<boolean>((resolve) => (decide = resolve)));
    guards.setCloseGuard(guard);
    await hostAsksToClose();
    holder.__quilletHost!.emit("close-requested", null);
    await settle();
    expect(guard).toHaveBeenCalledTimes(1);
    decide(true);
    await settle();
    expect(host.commands()).toEqual(["shell.destroy"]);
  });

  it("asks again after a refusal", async () => {
    const answers = [false, true];
    guards.setCloseGuard(() => answers.shift() ?? false);
    await hostAsksToClose();
    expect(host.commands()).toEqual([]);
    holder.__quilletHost!.emit("close-requested", null);
    await settle();
    expect(host.commands()).toEqual(["shell.destroy"]);
  });

  it("goes back to allowing once the guard is removed", async () => {
    const remove = guards.setCloseGuard(() => false);
    remove();
    await hostAsksToClose();
    expect(host.commands()).toEqual(["shell.destroy"]);
  });
});
