import type { PageRect } from "../../engine/types";
import type { BoxItem, MarkupItem } from "../markup/markupTypes";

/** The editor's boxes as the redaction engine takes them, in the order they were made. */
export function redactionBoxes(items: readonly MarkupItem[]): PageRect[] {
  return items.filter((item): item is BoxItem => item.kind === "box").map(({ page, nx, ny, nw, nh }) => ({ page, nx, ny, nw, nh }));
}
