import { screenPicturesFor } from "../../workspace/viewer/screen-pictures";
import { HELD_PICTURE_MIN_WIDTH, THUMBNAIL_WIDTH } from "./thumbnailLoop";

/**
 * A thumbnail of the page made from the picture the viewer or its page strip already drew for
 * this revision, scaled down to the thumbnails' width; nothing when neither holds one sharp enough.
 */
export function heldThumbnail(documentId: string, rev: number, page: number): string | undefined {
  const pictures = screenPicturesFor(documentId, rev);
  const shown = pictures.get("page", page);
  const strip = pictures.get("strip", page);
  // The wider of the two scales down to the sharper thumbnail.
  const picture = shown && (!strip || shown.width >= strip.width) ? shown : strip;
  if (!picture || picture.width < HELD_PICTURE_MIN_WIDTH) return undefined;
  const width = Math.min(THUMBNAIL_WIDTH, picture.width);
  const height = Math.max(1, Math.round((picture.height * width) / picture.width));
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  if (!context) return undefined;
  context.imageSmoothingQuality = "high";
  context.drawImage(picture.canvas, 0, 0, width, height);
  const image = canvas.toDataURL("image/png");
  // Nothing keeps this canvas: its pixels can go at once.
  canvas.width = 0;
  canvas.height = 0;
  return image;
}
