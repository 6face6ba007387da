import { errorText } from "../errors";

export const DOCK_RUN_FALLBACK = "Could not apply this tool.";

/** The document a dock works on, taken when its run starts. */
export interface DockTarget {
  bytes: Uint8Array;
  name: string;
  /** The store's `replace`, bound to this document: a late result still lands here. */
  replace(bytes: Uint8Array): Promise<void>;
}

/** A dock body's work: the document as a file and as bytes in, new bytes out. */
export type DockWork = (file: File, bytes: Uint8Array) => Promise<Uint8Array>;

export type DockRunOutcome = { ok: true } | { ok: false; message: string };

/**
 * Runs a dock body's work on the target and installs the result. A failure becomes the
 * sentence the dock shows; the document is then unchanged.
 */
export async function runDockWork(target: DockTarget, work: DockWork): Promise<DockRunOutcome> {
  try {
    const file = new File([target.bytes as Uint8Array<ArrayBuffer>], target.name, { type: "application/pdf" });
    const bytes = await work(file, target.bytes);
    await target.replace(bytes);
    return { ok: true };
  } catch (error) {
    return { ok: false, message: errorText(error, DOCK_RUN_FALLBACK) };
  }
}
