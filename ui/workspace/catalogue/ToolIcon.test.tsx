import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { CATALOGUE } from "./tools";
import { ToolIcon } from "./ToolIcon";

const markup = (id: string) => renderToStaticMarkup(<ToolIcon toolId={id} />);

describe("tool icons", () => {
  const plainPage = markup("no-such-tool");

  it("draws every tool in the catalogue with a picture of its own, never the plain page", () => {
    const drawings = CATALOGUE.map((tool) => markup(tool.id));
    expect(drawings.filter((drawing) => drawing === plainPage)).toEqual([]);
    // Conversions that share letters share an icon; every other tool's is unique.
    const lettered = new Set(["word-to-pdf", "pdf-to-word", "excel-to-pdf", "pdf-to-excel", "powerpoint-to-pdf", "pdf-to-powerpoint"]);
    const glyphs = CATALOGUE.filter((tool) => !lettered.has(tool.id)).map((tool) => markup(tool.id));
    expect(new Set(glyphs).size).toBe(glyphs.length);
  });

  it.each([
    ["pdf-to-word", "W", "9.5"],
    ["pdf-to-powerpoint", "P", "9.5"],
    ["pdf-to-jpg", "JPG", "6"],
    ["pdf-to-png", "PNG", "6"],
  ])("writes the letters of %s at a size that fits them", (id, letters, size) => {
    expect(markup(id)).toContain(`font-size="${size}"`);
    expect(markup(id)).toContain(`>${letters}</text>`);
  });

  it("gives the old editor id the editor's icon, 20 pixels square", () => {
    expect(markup("edit-text")).toBe(markup("edit-pdf"));
    expect(plainPage).toMatch(/^<svg[^>]* width="20" height="20"/);
  });
});
