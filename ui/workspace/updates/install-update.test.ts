import { describe, expect, it } from "vitest";
import type { UpdateProgressEvent, Update } from "../../host/updates";
import { downloadPageUrl, installAndRestart } from "./install-update";
import { createProgressTracker, wholePercent } from "./update-progress";

const update: Update = {
  available: true,
  currentVersion: "1.2.8",
  version: "1.3.0",
  date: "",
  body: "",
  rawJson: {},
  installKind: "portable",
};

describe("download progress", () => {
  it.each<[string, UpdateProgressEvent[], Array<number>]>([
    [
      "announced size",
      [{ event: "Started", contentLength: 1000 }, { event: "Progress", chunkLength: 250 }, { event: "Progress", chunkLength: 500 }, { event: "Finished" }],
      [0.25, 0.75, 1],
    ],
    [
      "unannounced size stays at 0 % until the end",
      [{ event: "Started" }, { event: "Progress", chunkLength: 250 }, { event: "Progress", chunkLength: 500 }, { event: "Finished" }],
      [1],
    ],
    ["announced size of 0 counts as unannounced", [{ event: "Started", contentLength: 0 }, { event: "Progress", chunkLength: 9 }, { event: "Finished" }], [1]],
    [
      "more bytes than announced stay at 100 %",
      [{ event: "Started", contentLength: 100 }, { event: "Progress", chunkLength: 80 }, { event: "Progress", chunkLength: 80 }],
      [0.8, 1],
    ],
  ])("%s", (_, events, reported) => {
    const track = createProgressTracker();
    expect(events.map(track).filter((p) => p !== null)).toEqual(reported);
  });

  it.each([
    [0, 0],
    [0.004, 0],
    [0.426, 43],
    [1, 100],
    [7, 100],
    [Number.NaN, 0],
  ])("%f shows as %i %%", (progress, percent) => {
    expect(wholePercent(progress)).toBe(percent);
  });
});

describe("install and restart", () => {
  it("feeds the progress and restarts after a successful install", async () => {
    const steps: string[] = [];
    await installAndRestart(update, (p) => steps.push(`progress ${p}`), {
      installUpdate: async (version, onEvent) => {
        steps.push(`install ${version}`);
        onEvent({ event: "Started", contentLength: 4 });
        onEvent({ event: "Progress", chunkLength: 2 });
        onEvent({ event: "Finished" });
      },
      restartApp: async () => void steps.push("restart"),
    });
    expect(steps).toEqual(["install 1.3.0", "progress 0.5", "progress 1", "restart"]);
  });

  it("does not restart when the install fails, and passes the failure on", async () => {
    let restarted = false;
    const run = installAndRestart(update, () => undefined, {
      installUpdate: async () => {
        throw "The update's signature does not match.";
      },
      restartApp: async () => void (restarted = true),
    });
    await expect(run).rejects.toBe("The update's signature does not match.");
    expect(restarted).toBe(false);
  });

  it("sends packaged copies to the website's download page", () => {
    expect(downloadPageUrl("http://127.0.0.1:8787/")).toBe("http://127.0.0.1:8787/download");
  });
});
