import { useEffect, useState } from "react";
import { readMetadata, type MetadataReport } from "./metadata";

/**
 * The report of the bytes shown now: read again whenever they change; null while unread and
 * when they cannot be read (an encrypted or damaged document). A reading that finishes after
 * the bytes changed again is dropped. `onRead` hears of every reading that lands; `reading`
 * is true until the reading of the current bytes has settled either way.
 */
export function useMetadataReport(
  bytes: Uint8Array,
  onRead: (report: MetadataReport, bytes: Uint8Array) => void,
): { report: MetadataReport | null; reading: boolean } {
  const [read, setRead] = useState<{ bytes: Uint8Array; report: MetadataReport | null } | null>(null);
  useEffect(() => {
    let current = true;
    readMetadata(bytes).then(
      (report) => {
        if (!current) return;
        setRead({ bytes, report });
        onRead(report, bytes);
      },
      (error: unknown) => {
        if (!current) return;
        console.error("[handled error] could not read the metadata", error);
        setRead({ bytes, report: null });
      },
    );
    return () => {
      current = false;
    };
    // `onRead` is the caller's latest; only new bytes start a reading.
  }, [bytes]);
  return read?.bytes === bytes ? { report: read.report, reading: false } : { report: null, reading: true };
}
