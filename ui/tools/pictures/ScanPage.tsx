import { useState } from "react";
import { pdfFile } from "../../host";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, FilePicker, Note, SegmentedControl, useBusy } from "../../workspace/tool-kit";
import { ControlGroup } from "../shared-ui/ControlGroup";
import { browserPictureCodec } from "./browserCanvas";
import { SCAN_FALLBACK, scanPagesText } from "./pictureTexts";
import { scanToPdf, type ScanLook, type ScanPageSize } from "./scan";
import "./pictures.css";

const LOOKS: readonly { value: ScanLook; label: string }[] = [
  { value: "bw", label: "Black & white" },
  { value: "grey", label: "Greyscale" },
  { value: "colour", label: "Colour" },
];

const PAGE_SIZES: readonly { value: ScanPageSize; label: string }[] = [
  { value: "a4", label: "A4 pages" },
  { value: "match", label: "Match image" },
];

/** Photographed pages in, cleaned up one after another; the result opens as a new document. */
export function ScanPage() {
  const { openFile } = useDocument();
  const [files, setFiles] = useState<File[]>([]);
  const [look, setLook] = useState<ScanLook>("bw");
  const [pageSize, setPageSize] = useState<ScanPageSize>("a4");
  const [error, setError] = useState<string | null>(null);
  const [busy, runBusy] = useBusy();

  const make = () =>
    void runBusy(async () => {
      setError(null);
      try {
        const bytes = await scanToPdf(files, look, pageSize, browserPictureCodec);
        await openFile(pdfFile(bytes, "scan.pdf"));
      } catch (caught) {
        setError(errorText(caught, SCAN_FALLBACK));
      }
    });

  return (
    <div className="pictures-page">
      <FilePicker
        label="Add photographed pages"
        hint="Click or drop photos of documents"
        filter="image"
        multiple
        disabled={busy}
        onFiles={(picked) => setFiles((list) => [...list, ...picked])}
      />
      {files.length > 0 && (
        <>
          <div className="pt-row">
            <span className="pt-line">{scanPagesText(files.length)}</span>
            <button type="button" className="pictures-link" disabled={busy} onClick={() => setFiles([])}>
              Clear
            </button>
          </div>
          <ControlGroup label="Look">
            <SegmentedControl value={look} options={LOOKS} onChange={setLook} />
          </ControlGroup>
          <ControlGroup label="Page size">
            <SegmentedControl value={pageSize} options={PAGE_SIZES} onChange={setPageSize} />
          </ControlGroup>
        </>
      )}
      {error && <Note kind="error">{error}</Note>}
      {files.length > 0 && <BusyButton label="Make PDF" busy={busy} onClick={make} />}
    </div>
  );
}
