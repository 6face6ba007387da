import { describe, expect, it } from "vitest";
import {
  aboutLinks,
  INITIAL_UPDATE_CARD,
  updateArea,
  updateCardReducer,
  versionLine,
  type UpdateCard,
  type UpdateEvent,
} from "./about";
import { createLicenceText } from "./licences";

const run = (events: UpdateEvent[], from: UpdateCard = INITIAL_UPDATE_CARD) => events.reduce(updateCardReducer, from);

describe("update area", () => {
  it.each<[string, UpdateEvent[], ReturnType<typeof updateArea>]>([
    ["at first", [], { kind: "link", label: "Check for updates" }],
    ["while checking", [{ type: "check" }], { kind: "link", label: "Checking…" }],
    ["with no update", [{ type: "check" }, { type: "checked", check: 1, version: null }], { kind: "link", label: "Up to date · Check again" }],
    ["with an update", [{ type: "check" }, { type: "checked", check: 1, version: "1.3.0" }], { kind: "button", label: "Update to 1.3.0" }],
    [
      "while updating",
      [{ type: "check" }, { type: "checked", check: 1, version: "1.3.0" }, { type: "install" }, { type: "progress", progress: 0.426 }],
      { kind: "text", label: "Updating… 43%" },
    ],
    [
      "after a failed install",
      [{ type: "check" }, { type: "checked", check: 1, version: "1.3.0" }, { type: "install" }, { type: "install-failed" }],
      { kind: "button", label: "Update to 1.3.0" },
    ],
  ])("%s", (_, events, area) => {
    expect(updateArea(run(events))).toEqual(area);
  });

  it("checks again from Up to date", () => {
    const card = run([{ type: "check" }, { type: "checked", check: 1, version: null }, { type: "check" }]);
    expect(card.status).toBe("checking");
  });

  it("ignores the answer of a check that a second click overtook", () => {
    const card = run([{ type: "check" }, { type: "check" }, { type: "checked", check: 1, version: "9.9.9" }]);
    expect(card.status).toBe("checking");
    expect(run([{ type: "checked", check: 2, version: null }], card).status).toBe("none");
  });

  it("keeps progress within 0..100 %", () => {
    const updating = run([{ type: "check" }, { type: "checked", check: 1, version: "2" }, { type: "install" }]);
    expect(updateArea(updating)).toEqual({ kind: "text", label: "Updating… 0%" });
    expect(updateArea(run([{ type: "progress", progress: 7 }], updating)).label).toBe("Updating… 100%");
    expect(updateArea(run([{ type: "progress", progress: Number.NaN }], updating)).label).toBe("Updating… 0%");
  });

  it("does not start an install without an offer", () => {
    expect(run([{ type: "install" }]).status).toBe("idle");
  });
});

describe("about card texts", () => {
  it.each([
    ["1.2.8", "v1.2.8"],
    ["", null],
    [null, null],
  ])("version %j shows %j", (version, line) => {
    expect(versionLine(version)).toBe(line);
  });

  it("links to the website's terms and privacy pages", () => {
    expect(aboutLinks("https://quilletpdf.com/")).toEqual({
      terms: "https://quilletpdf.com/terms",
      privacy: "https://quilletpdf.com/privacy",
    });
  });
});

describe("licence text", () => {
  it("loads once and keeps the text for the session", async () => {
    let loads = 0;
    const licences = createLicenceText(async () => `text ${++loads}`);
    expect(await licences.get()).toBe("text 1");
    expect(await licences.get()).toBe("text 1");
    expect(loads).toBe(1);
  });

  it("gives null after a failed load and tries again on the next request", async () => {
    let loads = 0;
    const licences = createLicenceText(async () => {
      loads += 1;
      if (loads === 1) throw new TypeError("Failed to fetch dynamically imported module");
      return "notices";
    });
    expect(await licences.get()).toBeNull();
    expect(await licences.get()).toBe("notices");
  });
});
