import { createByteLru, type ByteLru } from "../../engine/cache/byte-lru";

/** A drawn page held for the screen: its pixel size, and the means to free its memory. */
export interface HeldPicture {
  readonly width: number;
  readonly height: number;
  /** Frees the pixels; called once the store lets go of the picture and nothing shows it. */
  release(): void;
}

/** What a page was drawn for: the viewer's pages or the page strip's small images. */
export type PictureKind = "page" | "strip";

/** The pictures of one document, outside React, so that a page box made again shows its picture at once. */
export interface PagePictures<P extends HeldPicture = HeldPicture> {
  readonly rev: number;
  get(kind: PictureKind, page: number): P | undefined;
  /** Whether this very picture is still held for the page (without marking it as used). */
  holds(kind: PictureKind, page: number, picture: P): boolean;
  /** Holds the picture; gives whether it is held (a picture larger than the budget is not). */
  put(kind: PictureKind, page: number, picture: P): boolean;
  readonly bytes: number;
  readonly budget: number;
  clear(): void;
}

/** Pixels are four bytes each. */
export const pictureBytes = (picture: Pick<HeldPicture, "width" | "height">): number => picture.width * picture.height * 4;

/**
 * The pictures of one revision of one document, limited to `budget` bytes of pixels, the least
 * recently shown forgotten first. `inUse` says whether a picture is on screen: one that is stays
 * alive after the store forgets it and is freed by whoever shows it when it goes.
 */
export function createPagePictures<P extends HeldPicture>(rev: number, budget: number, inUse: (picture: P) => boolean = () => false): PagePictures<P> {
  const held: ByteLru<P> = createByteLru<P>(budget, (picture) => {
    if (!inUse(picture)) picture.release();
  });
  const key = (kind: PictureKind, page: number) => `${rev}:${kind}:${page}`;
  return {
    rev,
    get: (kind, page) => held.get(key(kind, page)),
    holds: (kind, page, picture) => held.peek(key(kind, page)) === picture,
    put: (kind, page, picture) => held.set(key(kind, page), picture, pictureBytes(picture)),
    get bytes() {
      return held.bytes;
    },
    budget,
    clear: () => held.clear(),
  };
}

/** Every open document's pictures; a document's pictures of an older revision are freed when a newer one is asked for. */
export interface PictureRegistry<P extends HeldPicture = HeldPicture> {
  picturesFor(documentId: string, rev: number): PagePictures<P>;
  /** Frees the pictures of documents no longer open. */
  keepOnly(documentIds: readonly string[]): void;
}

export function createPictureRegistry<P extends HeldPicture>(
  budgetPerDocument: number,
  maxDocuments: number,
  inUse: (picture: P) => boolean = () => false,
): PictureRegistry<P> {
  const byDocument = new Map<string, PagePictures<P>>();
  return {
    picturesFor(documentId, rev) {
      let pictures = byDocument.get(documentId);
      if (pictures && pictures.rev !== rev) {
        pictures.clear();
        pictures = undefined;
      }
      if (!pictures) pictures = createPagePictures<P>(rev, budgetPerDocument, inUse);
      // Most recently used document last; the least recent ones are freed beyond the limit.
      byDocument.delete(documentId);
      byDocument.set(documentId, pictures);
      for (const [id, old] of byDocument) {
        if (byDocument.size <= maxDocuments) break;
        old.clear();
        byDocument.delete(id);
      }
      return pictures;
    },
    keepOnly(documentIds) {
      for (const [id, pictures] of [...byDocument]) {
        if (documentIds.includes(id)) continue;
        pictures.clear();
        byDocument.delete(id);
      }
    },
  };
}
