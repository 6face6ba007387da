import { useCallback, type Dispatch } from "react";
import type { OpenDocument } from "../../workspace/documents";
import { searchDocument } from "../../workspace/find/search-document";
import type { EditorAction } from "../markup/editorState";
import { nextItemId } from "../markup/itemIds";
import type { BoxItem, MarkupItem } from "../markup/markupTypes";
import { boxesForMatches } from "./matchBoxes";
import { redactionBoxes } from "./redactionBoxes";

/**
 * Marks every match of a term, found as find finds it, with a padded box; gives how many
 * boxes were added. Matches already under a box add nothing.
 */
export function useMarkMatches(doc: OpenDocument | null, items: readonly MarkupItem[], dispatch: Dispatch<EditorAction>): (term: string) => Promise<number> {
  return useCallback(
    async (term: string) => {
      if (!doc) return 0;
      const hits = await searchDocument(doc.bytes, term, { onProgress: () => undefined, stopped: () => false }, doc.password ?? undefined);
      const rects = boxesForMatches(hits, (page) => doc.renderer.meta[page], redactionBoxes(items));
      const boxes: BoxItem[] = rects.map((rect) => ({ id: nextItemId(), kind: "box", ...rect }));
      dispatch({ type: "add-boxes", items: boxes });
      return boxes.length;
    },
    [doc, items, dispatch],
  );
}
