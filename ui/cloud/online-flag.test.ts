import { describe, expect, it } from "vitest";
import { createOnlineFlag } from "./online-flag";

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function controllableHost() {
  let emit: (online: boolean) => void = () => undefined;
  let answer: (online: boolean) => void = () => undefined;
  return {
    host: {
      networkOnline: () => new Promise<boolean>((resolve) => (answer = resolve)),
      onNetworkChanged: async (handler: (online: boolean) => void) => {
        emit = handler;
        return () => undefined;
      },
    },
    emit: (online: boolean) => emit(online),
    answer: (online: boolean) => answer(online),
  };
}

describe("the online flag", () => {
  it.each([
    ["the host's first answer", [["answer", false]], false],
    ["an event after the answer", [["answer", false], ["event", true]], true],
    ["an event before a late answer", [["event", false], ["answer", true]], false],
    ["no answer yet", [], true],
  ] as const)("follows %s", async (_label, steps, expected) => {
    const { host, emit, answer } = controllableHost();
    const flag = createOnlineFlag(host);
    const seen: boolean[] = [];
    flag.subscribe((online) => seen.push(online));
    await settle();
    for (const [kind, value] of steps) {
      if (kind === "answer") answer(value);
      else emit(value);
      await settle();
    }
    expect(flag.current()).toBe(expected);
    expect(seen.at(-1) ?? true).toBe(expected);
  });
});
