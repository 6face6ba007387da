import { describe, expect, test } from "vitest";
import { speechChunks, utteranceDeadlineMs } from "./speechChunks";

describe("a page's text as utterances", () => {
  test.each<[string, string, number, string[]]>([
    ["blank text", " \n\n ", 20, []],
    ["short text is one utterance, line ends read as spaces", "Title\n\nFirst line\nsecond line", 1500, ["Title First line second line"]],
    ["sentences gathered up to the limit", "One two. Three four! Five six? Seven.", 21, ["One two. Three four!", "Five six? Seven."]],
    ["closing quotes stay with their sentence", "He said “stop.” Then left. And so on.", 25, ["He said “stop.”", "Then left. And so on."]],
    ["a sentence longer than the limit is cut at spaces", "aaaa bbbb cccc dddd eeee.", 10, ["aaaa bbbb", "cccc dddd", "eeee."]],
    ["one endless word is cut anywhere", "abcdefghijklmnopqrstuvwxyz", 10, ["abcdefghij", "klmnopqrst", "uvwxyz"]],
  ])("%s", (_, text, max, chunks) => {
    expect(speechChunks(text, max)).toEqual(chunks);
  });

  test("a long page keeps every word, in order, in utterances no longer than the limit", () => {
    const sentences = Array.from({ length: 400 }, (_, i) => `Sentence number ${i} says something rather plain.`);
    const page = sentences.join(" ");
    const chunks = speechChunks(page);
    expect(chunks.length).toBeGreaterThan(1);
    expect(Math.max(...chunks.map((c) => c.length))).toBeLessThanOrEqual(1500);
    expect(chunks.join(" ")).toBe(page);
    expect(chunks.every((c) => c.endsWith("plain."))).toBe(true);
  });
});

test.each([
  ["a few words at normal speed", "one two three", 1, 17_571],
  ["the same words read fast", "one two three", 1.5, 16_714],
  ["a long utterance at slow speed", "word ".repeat(1000), 0.75, 1_157_857],
])("deadline: %s", (_, text, rate, ms) => {
  expect(utteranceDeadlineMs(text, rate)).toBe(ms);
});
