import { describe, expect, test } from "vitest";
import { revealStep } from "./reveal";

const pages = (...lengths: number[]) => lengths.map((length) => "x".repeat(length));

describe("pages put on screen by one step", () => {
  test.each<[string, string[], number, number, number]>([
    ["pages that fit the budget together come in one step", pages(3, 3, 3, 3), 0, 10, 3],
    ["a page larger than the budget still comes, alone", pages(50, 1, 1), 0, 10, 1],
    ["a later step goes on from the pages shown", pages(3, 3, 3, 3, 3), 3, 10, 5],
    ["pages without text cost nothing and come with the others", pages(0, 0, 0, 9, 0), 0, 10, 5],
    ["nothing is left: the count stays", pages(3, 3), 2, 10, 2],
    ["fewer pages than were shown (the document changed): no more than there are", pages(3), 4, 10, 1],
  ])("%s", (_name, texts, shown, budget, expected) => {
    expect(revealStep(texts, shown, budget)).toBe(expected);
  });

  test("every page comes in the end, a step at a time", () => {
    const texts = pages(...Array.from({ length: 40 }, (_, i) => (i * 37) % 23));
    const steps = [0];
    while (steps.at(-1)! < texts.length) steps.push(revealStep(texts, steps.at(-1)!, 30));
    expect(steps.every((count, i) => i === 0 || count > steps[i - 1]!)).toBe(true);
    expect(steps.at(-1)).toBe(40);
  });
});
