// "Mark all matches": every hit of find becomes a redaction box, a little larger than the
// hit so that the glyphs' edges (accents, descenders, anti-aliasing) are covered too.
import type { NormRect, PageRect } from "../../engine/types";

/** Added around a hit on every side, in points of the page. */
export const MATCH_PADDING_PT = 2;

export interface PageSizePt {
  wPt: number;
  hPt: number;
}

function clampToPage(left: number, top: number, right: number, bottom: number): NormRect {
  const nx = Math.max(0, left);
  const ny = Math.max(0, top);
  return { nx, ny, nw: Math.min(1, right) - nx, nh: Math.min(1, bottom) - ny };
}

function covers(outer: NormRect, inner: NormRect): boolean {
  const slack = 1e-9;
  return (
    outer.nx <= inner.nx + slack &&
    outer.ny <= inner.ny + slack &&
    outer.nx + outer.nw >= inner.nx + inner.nw - slack &&
    outer.ny + outer.nh >= inner.ny + inner.nh - slack
  );
}

/**
 * One padded box per hit, in the hits' order, clamped to the page. A hit on a page whose
 * size is unknown is padded by 0.5 % of the page. Hits that a box already there covers
 * (marking the same word twice) give nothing new.
 */
export function boxesForMatches(hits: readonly PageRect[], pageSize: (page: number) => PageSizePt | undefined, existing: readonly PageRect[]): PageRect[] {
  const boxes: PageRect[] = [];
  const taken = [...existing];
  for (const hit of hits) {
    const size = pageSize(hit.page);
    const padX = size && size.wPt > 0 ? MATCH_PADDING_PT / size.wPt : 0.005;
    const padY = size && size.hPt > 0 ? MATCH_PADDING_PT / size.hPt : 0.005;
    const rect = clampToPage(hit.nx - padX, hit.ny - padY, hit.nx + hit.nw + padX, hit.ny + hit.nh + padY);
    if (rect.nw <= 0 || rect.nh <= 0) continue;
    if (taken.some((box) => box.page === hit.page && covers(box, rect))) continue;
    const box = { page: hit.page, ...rect };
    boxes.push(box);
    taken.push(box);
  }
  return boxes;
}
