import { describe, expect, test } from "vitest";
import { noTextLine, paragraphsOf } from "./paragraphs";

describe("paragraphs of a page", () => {
  test.each<[string, string, string[] | null]>([
    ["a title and a wrapped paragraph", "Title\n\nFirst line\nsecond line", ["Title", "First line second line"]],
    ["runs of more than two line feeds", "a\n\n\n\nb", ["a", "b"]],
    ["white space around pieces and lines", "  a  \n  b \n\n\n  \n\n c ", ["a b", "c"]],
    ["one piece without line feeds", "Only this.", ["Only this."]],
    ["a trailing line feed", "end of page\n", ["end of page"]],
    ["blank text", " \n\n \t", null],
    ["empty text", "", null],
    ["characters outside Latin-1 stay as they are", "Привет\nмир\n\n東京 🙂", ["Привет мир", "東京 🙂"]],
  ])("%s", (_, text, expected) => {
    expect(paragraphsOf(text)).toEqual(expected);
  });

  test("a page without text names itself one-based", () => {
    expect(noTextLine(0)).toBe("No selectable text on page 1.");
  });
});
