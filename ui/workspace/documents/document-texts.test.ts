import { describe, expect, it } from "vitest";
import { closeQuestion, quitQuestion } from "./document-texts";

describe("dialog texts", () => {
  it.each([
    [1, "One open document has changes you haven’t saved to a file. Quit and lose them?"],
    [2, "2 open documents have changes you haven’t saved to a file. Quit and lose them?"],
    [12, "12 open documents have changes you haven’t saved to a file. Quit and lose them?"],
  ])("the quit question for %i", (count, text) => {
    expect(quitQuestion(count)).toBe(text);
  });

  it.each([
    ["Report.pdf", "“Report.pdf” has changes you haven’t saved to a file. Close it and lose them?"],
    [null, "“This document” has changes you haven’t saved to a file. Close it and lose them?"],
  ])("the close question for %j", (name, text) => {
    expect(closeQuestion(name)).toBe(text);
  });
});
