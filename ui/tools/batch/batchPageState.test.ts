import { describe, expect, test } from "vitest";
import {
  batchPageReducer,
  INITIAL_BATCH_PAGE,
  listedCounts,
  processedText,
  progressText,
  runButtonLabel,
  selectedText,
  type BatchPageAction,
  type BatchPageState,
} from "./batchPageState";

const file = (name: string) => new File([new Uint8Array([37, 80, 68, 70])], name, { type: "application/pdf" });
const run = (state: BatchPageState, ...actions: BatchPageAction[]) => actions.reduce(batchPageReducer, state);
const names = (state: BatchPageState) => state.entries.map((entry) => entry.file.name);

describe("batch page state", () => {
  test("files are added to the end and counts fill in as they arrive, by entry", () => {
    const state = run(
      INITIAL_BATCH_PAGE,
      { type: "add", entries: [{ key: 0, file: file("a.pdf") }] },
      { type: "add", entries: [{ key: 1, file: file("a.pdf") }, { key: 2, file: file("b.pdf") }] },
      { type: "counted", key: 2, count: 5 },
      { type: "counted", key: 0, count: 3 },
    );
    expect(names(state)).toEqual(["a.pdf", "a.pdf", "b.pdf"]);
    // Two inputs of the same name keep counts of their own.
    expect(listedCounts(state)).toEqual([3, undefined, 5]);
  });

  test("a count that arrives after Clear is dropped", () => {
    const state = run(INITIAL_BATCH_PAGE, { type: "add", entries: [{ key: 0, file: file("a.pdf") }] }, { type: "clear" }, { type: "counted", key: 0, count: 4 });
    expect(state.entries).toEqual([]);
    expect(state.counts.size).toBe(0);
  });

  test("a run: progress, then the result; Start over empties the list and keeps the options", () => {
    const started = run(
      INITIAL_BATCH_PAGE,
      { type: "add", entries: [{ key: 0, file: file("a.pdf") }, { key: 1, file: file("b.pdf") }] },
      { type: "settings", settings: { operation: "bates", bates: { prefix: "X", digits: 3, start: 7 } } },
      { type: "error", message: "Add some PDFs first." },
      { type: "run-started", total: 2 },
    );
    expect([started.busy, started.progress, started.error, started.result]).toEqual([true, { done: 0, total: 2 }, null, null]);
    const finished = run(started, { type: "progress", done: 1, total: 2 }, { type: "progress", done: 2, total: 2 }, { type: "run-finished", processed: 2, folder: "/out" });
    expect([finished.busy, finished.progress, finished.result]).toEqual([false, null, { processed: 2, folder: "/out" }]);
    const over = run(finished, { type: "start-over" });
    expect([over.result, over.entries, over.settings]).toEqual([null, [], { ...INITIAL_BATCH_PAGE.settings, operation: "bates", bates: { prefix: "X", digits: 3, start: 7 } }]);
  });

  test("a failed run keeps the list and the options and shows the message", () => {
    const failed = run(
      INITIAL_BATCH_PAGE,
      { type: "add", entries: [{ key: 0, file: file("a.pdf") }] },
      { type: "settings", settings: { operation: "flatten" } },
      { type: "run-started", total: 1 },
      { type: "run-failed", message: "a.pdf has no form fields to flatten." },
    );
    expect([failed.busy, failed.progress, failed.error, names(failed), failed.settings.operation]).toEqual([
      false,
      null,
      "a.pdf has no form fields to flatten.",
      ["a.pdf"],
      "flatten",
    ]);
  });

  test("texts", () => {
    expect([selectedText(1), selectedText(3)]).toEqual(["1 file selected.", "3 files selected."]);
    expect([runButtonLabel(0, false), runButtonLabel(1, false), runButtonLabel(4, false), runButtonLabel(4, true)]).toEqual([
      "Run on files",
      "Run on 1 file",
      "Run on 4 files",
      "Processing…",
    ]);
    expect(progressText(2, 5)).toBe("Processing 2 of 5…");
    expect([processedText(1), processedText(2)]).toEqual(["Processed 1 PDF.", "Processed 2 PDFs."]);
  });
});
