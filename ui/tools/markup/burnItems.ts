// What the dock hands to the burn-in when it saves.
import type { BurnItem, MarkupItem } from "./markupTypes";
import { PEN_WIDTH_PT } from "./markupTypes";

/** Without a page's metrics a highlight is sized as if the page were this high. */
const FALLBACK_PAGE_HEIGHT_PT = 800;

/**
 * The items in list order as drawing instructions: blank texts are skipped, highlights become
 * bands through their middle as thick as they are high, boxes are left to the redaction step.
 */
export function toBurnItems(items: readonly MarkupItem[], pageHeightPt: (page: number) => number | undefined): BurnItem[] {
  const burn: BurnItem[] = [];
  for (const item of items) {
    switch (item.kind) {
      case "text":
        if (item.text.trim() === "") break;
        burn.push({ id: item.id, page: item.page, kind: "text", nx: item.nx, ny: item.ny, text: item.text, size: item.size, color: item.color, family: item.family });
        break;
      case "pen":
        burn.push({ id: item.id, page: item.page, kind: "draw", color: item.color, size: PEN_WIDTH_PT, points: item.pts });
        break;
      case "highlight": {
        const middle = item.ny + item.nh / 2;
        burn.push({
          id: item.id,
          page: item.page,
          kind: "highlight",
          color: item.color,
          size: item.nh * (pageHeightPt(item.page) ?? FALLBACK_PAGE_HEIGHT_PT),
          points: [
            { nx: item.nx, ny: middle },
            { nx: item.nx + item.nw, ny: middle },
          ],
        });
        break;
      }
      case "image":
        burn.push({ id: item.id, page: item.page, kind: "image", nx: item.nx, ny: item.ny, nw: item.nw, nh: item.nh, dataUrl: item.dataUrl });
        break;
      case "box":
        break;
    }
  }
  return burn;
}
