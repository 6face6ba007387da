import { describe, expect, test } from "vitest";
import { batesBatchPreview, batesSpan, cleanBatesOptions, formatBatesNumber, parseDigitsField, parseStartField } from "./bates";

describe("formatBatesNumber", () => {
  test.each([
    { prefix: "ABC", n: 1, digits: 6, expected: "ABC000001" },
    { prefix: "", n: 0, digits: 6, expected: "000000" },
    { prefix: "", n: 100, digits: 2, expected: "100" },
    { prefix: "X-", n: -5, digits: 3, expected: "X-000" },
    { prefix: "", n: 123456789012345, digits: 12, expected: "123456789012345" },
  ])("$prefix, $n, $digits digits → $expected", ({ prefix, n, digits, expected }) => {
    expect(formatBatesNumber(prefix, n, digits)).toBe(expected);
  });
});

describe("cleaning and fields", () => {
  test.each([
    { given: { digits: 0, start: -3 }, expected: { digits: 1, start: 0 } },
    { given: { digits: 13, start: 2.9 }, expected: { digits: 12, start: 2 } },
    { given: { digits: 6.7, start: Number.NaN }, expected: { digits: 6, start: 0 } },
  ])("$given is drawn as $expected", ({ given, expected }) => {
    expect(cleanBatesOptions({ prefix: "P", ...given })).toEqual({ prefix: "P", ...expected });
  });

  test.each([
    ["", 1],
    ["0", 1],
    ["40", 12],
    ["7", 7],
    ["abc", 1],
  ])("digits field %j holds %d", (typed, value) => {
    expect(parseDigitsField(typed)).toBe(value);
  });

  test.each([
    ["", 0],
    ["-4", 0],
    ["998", 998],
  ])("start field %j holds %d", (typed, value) => {
    expect(parseStartField(typed)).toBe(value);
  });
});

describe("previews", () => {
  test("a document's span names its first and last number and warns when the digits run out", () => {
    expect(batesSpan({ prefix: "ABC", digits: 6, start: 1 }, 3)).toEqual({ first: "ABC000001", last: "ABC000003", pages: 3, warnDigits: false });
    expect(batesSpan({ prefix: "", digits: 2, start: 99 }, 2)).toMatchObject({ first: "99", last: "100", warnDigits: true });
    expect(batesSpan({ prefix: "", digits: 2, start: 5 }, 0)).toMatchObject({ first: "05", last: "05", warnDigits: false });
  });

  test("a batch runs one sequence through every file once all counts are known", () => {
    const options = { prefix: "", digits: 3, start: 998 };
    expect(batesBatchPreview(options, [2, 2])).toEqual({
      complete: true,
      files: 2,
      span: { first: "998", last: "1001", pages: 4, warnDigits: true },
    });
    expect(batesBatchPreview(options, [2, undefined])).toEqual({ complete: false, first: "998", files: 2 });
  });
});
