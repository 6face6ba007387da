import { describe, expect, it } from "vitest";
import { memoryStorage } from "../settings/test-storage";
import { dailyPingCheck, PING_INTERVAL_MS, TELEMETRY_KEY, TELEMETRY_LAST_KEY } from "./daily-ping";
import { readUsageSwitch, setUsageSwitch } from "./usage-switch";

const NOW = 1_750_000_000_000;
const HOUR = 3_600_000;

function pinger(initial: Record<string, string> = {}, broken: { read?: boolean; write?: boolean } = {}) {
  const { storage, data } = memoryStorage(initial, broken);
  let clock = NOW;
  let sent = 0;
  const deps = {
    storage,
    now: () => clock,
    sendPing: () => {
      sent += 1;
    },
  };
  return { deps, data, sent: () => sent, advance: (ms: number) => void (clock += ms) };
}

describe("daily ping check", () => {
  it("pings on the first start and stores the time first", () => {
    const p = pinger();
    expect(dailyPingCheck(p.deps)).toBe("sent");
    expect(p.sent()).toBe(1);
    expect(p.data.get(TELEMETRY_LAST_KEY)).toBe(String(NOW));
  });

  it("does not ping again an hour later, and does a day later", () => {
    const p = pinger();
    dailyPingCheck(p.deps);
    p.advance(HOUR);
    expect(dailyPingCheck(p.deps)).toBe("not-due");
    p.advance(PING_INTERVAL_MS - HOUR - 1);
    expect(dailyPingCheck(p.deps)).toBe("not-due");
    p.advance(1);
    expect(dailyPingCheck(p.deps)).toBe("sent");
    expect(p.sent()).toBe(2);
  });

  it.each([
    ["nothing stored", {}, "sent"],
    ["switch on", { [TELEMETRY_KEY]: "on" }, "sent"],
    ["an unknown switch value", { [TELEMETRY_KEY]: "OFF" }, "sent"],
    ["switch off", { [TELEMETRY_KEY]: "off" }, "off"],
    ["an unreadable last time", { [TELEMETRY_LAST_KEY]: "yesterday" }, "sent"],
    ["a last time 23 hours ago", { [TELEMETRY_LAST_KEY]: String(NOW - 23 * HOUR) }, "not-due"],
    ["a last time in the future", { [TELEMETRY_LAST_KEY]: String(NOW + 5 * HOUR) }, "not-due"],
  ])("with %s: %s", (_, stored, outcome) => {
    const p = pinger(stored);
    expect(dailyPingCheck(p.deps)).toBe(outcome);
    expect(p.sent()).toBe(outcome === "sent" ? 1 : 0);
  });

  it("waits a full day past a stored time that lies ahead of the clock", () => {
    const p = pinger({ [TELEMETRY_LAST_KEY]: String(NOW + 5 * HOUR) });
    p.advance(5 * HOUR + PING_INTERVAL_MS - 1);
    expect(dailyPingCheck(p.deps)).toBe("not-due");
    p.advance(1);
    expect(dailyPingCheck(p.deps)).toBe("sent");
  });

  it.each([
    ["cannot be read", { read: true }],
    ["cannot be written", { write: true }],
  ])("sends nothing when storage %s, since neither the switch nor the limit could be honoured", (_, broken) => {
    const p = pinger({}, broken);
    expect(dailyPingCheck(p.deps)).toBe("no-storage");
    expect(p.sent()).toBe(0);
  });

  it("ignores a sender that fails, at once or later", async () => {
    const p = pinger();
    const failing = { ...p.deps, sendPing: () => Promise.reject(new TypeError("Load failed")) };
    expect(dailyPingCheck(failing)).toBe("sent");
    const throwing = {
      ...pinger().deps,
      sendPing: () => {
        throw new Error("no host");
      },
    };
    expect(dailyPingCheck(throwing)).toBe("sent");
    await new Promise((resolve) => setTimeout(resolve, 0)); // an unhandled rejection would fail the run
  });
});

describe("usage switch", () => {
  it("turning it off stores off and sends nothing; turning it on pings when due", () => {
    const p = pinger();
    expect(readUsageSwitch(p.deps.storage)).toBe(true);
    expect(setUsageSwitch(false, p.deps)).toBeNull();
    expect(p.data.get(TELEMETRY_KEY)).toBe("off");
    expect(readUsageSwitch(p.deps.storage)).toBe(false);
    expect(dailyPingCheck(p.deps)).toBe("off");
    expect(setUsageSwitch(true, p.deps)).toBe("sent");
    expect(p.data.get(TELEMETRY_KEY)).toBe("on");
    expect(p.sent()).toBe(1);
  });

  it("sends no second ping when turned off and on again within a day", () => {
    const p = pinger();
    dailyPingCheck(p.deps);
    setUsageSwitch(false, p.deps);
    p.advance(HOUR);
    expect(setUsageSwitch(true, p.deps)).toBe("not-due");
    expect(p.sent()).toBe(1);
  });
});
