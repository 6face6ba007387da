import type { PictureCodec } from "../pictures/pictureCodec";
import { compressPdf } from "./compressPdf";
import { PRESETS, type CompressLevel } from "./presets";
import { shrinkImages } from "./shrinkImages";

/** The work of one level on the open document's bytes. */
export function runCompress(bytes: Uint8Array, level: CompressLevel, codec: PictureCodec): Promise<Uint8Array> {
  return level === "keep-text" ? shrinkImages(bytes, codec) : compressPdf(bytes, PRESETS[level]);
}
