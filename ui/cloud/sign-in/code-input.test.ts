import { describe, expect, it } from "vitest";
import { backspaceIn, moveFocus, pasteCode, typeInto } from "./code-input";

describe("typing into a box", () => {
  it.each([
    ["a digit into the first box", "", 0, "4", { code: "4", focus: 1, submit: false }],
    ["a digit into box 4 with two digits entered", "12", 4, "3", { code: "123", focus: 5, submit: false }],
    ["a digit over a filled middle box", "12345", 2, "9", { code: "12945", focus: 3, submit: false }],
    ["the sixth digit", "12345", 5, "6", { code: "123456", focus: 5, submit: true }],
    ["a letter and a digit together", "1", 1, "a7", { code: "17", focus: 2, submit: false }],
    ["several digits at once (autofill)", "", 0, "987654", { code: "987654", focus: 5, submit: true }],
    ["more digits than boxes remain", "1234", 3, "999", { code: "123999", focus: 5, submit: true }],
  ])("%s", (_label, code, box, input, expected) => {
    expect(typeInto(code, box, input)).toEqual(expected);
  });

  it.each([["a letter", "x"], ["a blank", " "], ["nothing", ""]])("ignores %s", (_label, input) => {
    expect(typeInto("12", 2, input)).toBeNull();
  });
});

describe("backspace", () => {
  it.each([
    ["in an empty box after two digits", "12", 2, { code: "1", focus: 1 }],
    ["in a filled box: this digit and every later one go", "123456", 2, { code: "12", focus: 2 }],
    ["in the filled first box", "1", 0, { code: "", focus: 0 }],
    ["in the empty first box", "", 0, null],
  ])("%s", (_label, code, box, expected) => {
    expect(backspaceIn(code, box)).toEqual(expected);
  });
});

describe("arrows", () => {
  it.each([
    [0, -1, 0],
    [0, 1, 1],
    [5, 1, 5],
    [3, -1, 2],
  ] as const)("from box %i by %i lands on %i", (box, by, expected) => {
    expect(moveFocus(box, by)).toBe(expected);
  });
});

describe("pasting", () => {
  it.each([
    ["six digits mixed with blanks and hyphens", "12 3-4 56", { code: "123456", focus: 5, submit: true }],
    ["more than six digits", "12345678", { code: "123456", focus: 5, submit: true }],
    ["three digits", "Code: 381", { code: "381", focus: 3, submit: false }],
  ])("%s", (_label, text, expected) => {
    expect(pasteCode(text)).toEqual(expected);
  });

  it("ignores text without digits", () => {
    expect(pasteCode("no code here")).toBeNull();
  });
});
