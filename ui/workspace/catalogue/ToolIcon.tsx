import type { ReactNode } from "react";
import { canonicalToolId } from "./modes";
import { iconLetters } from "./icon-letters";

// Each tool's 20 × 20 icon, drawn with strokes in the current text colour.
const PAGE = "M5 2.5h7l3.5 3.5v11.5H5z";
const FOLD = "M12 2.5V6h3.5";

const stroke = (d: string) => <path d={d} />;

const GLYPHS: Readonly<Record<string, ReactNode>> = {
  "merge-pdf": stroke("M2.5 3h5v6.5h-5zM12.5 3h5v6.5h-5zM5 9.5v2l5 3 5-3v-2M10 14.5V18"),
  "split-pdf": stroke("M7.5 2h5v6.5h-5zM10 8.5v2.5M10 11l-5 2.5M10 11l5 2.5M2.5 13.5h5V18h-5zM12.5 13.5h5V18h-5z"),
  "organize-pdf": stroke("M3 3h5.5v6H3zM11.5 3H17v6h-5.5zM3 11h5.5v6H3zM11.5 11H17v6h-5.5z"),
  "rotate-pdf": stroke("M15.5 10a5.5 5.5 0 1 1-1.6-3.9M14.5 2.8v3.6h-3.6"),
  "extract-pages": (
    <>
      {stroke(PAGE)}
      {stroke("M8 11h6M11.5 8.5 14 11l-2.5 2.5")}
    </>
  ),
  "delete-pages": (
    <>
      {stroke(PAGE)}
      {stroke("M8 9l4.5 4.5M12.5 9 8 13.5")}
    </>
  ),
  "reverse-pages": stroke("M6.5 3v14M3.5 6l3-3 3 3M13.5 17V3M10.5 14l3 3 3-3"),
  batch: stroke("M6 2.5h9.5v11M4 4.5h9.5v11M2.5 6.5h9v11h-9z"),
  "images-to-pdf": stroke("M2.5 4h15v12h-15zM2.5 13.5l4-4 3.5 3.5 2.5-2.5 5 5M13 7.5h.01"),
  "scan-to-pdf": stroke("M2.5 6.5v-4h4M13.5 2.5h4v4M17.5 13.5v4h-4M6.5 17.5h-4v-4M2.5 10h15"),
  "ask-pdf": stroke("M3 4h14v9.5H9l-4 3v-3H3zM7 7.5h6M7 10h4"),
  "read-aloud": stroke("M3 7.5h3l4-3.5v12l-4-3.5H3zM13 7a4 4 0 0 1 0 6M15 5a7 7 0 0 1 0 10"),
  reflow: stroke("M4 4h12M4 7.5h12M4 11h12M4 14.5h8"),
  "ocr-pdf": stroke("M2.5 6V2.5H6M14 2.5h3.5V6M17.5 14v3.5H14M6 17.5H2.5V14M6 7h8M6 10h8M6 13h5"),
  "compress-pdf": stroke("M10 2v6M7 5l3 3 3-3M10 18v-6M7 15l3-3 3 3M3 10h14"),
  "crop-pdf": stroke("M5.5 2v12.5H18M2 5.5h12.5V18"),
  "watermark-pdf": stroke("M10 2.5c3 3.7 5 6.5 5 9a5 5 0 0 1-10 0c0-2.5 2-5.3 5-9z"),
  "page-numbers": (
    <>
      {stroke(PAGE)}
      {stroke("M8.5 9v6M11.5 9v6M7 11h6M7 13h6")}
    </>
  ),
  "bates-numbering": stroke("M3 4v12M5.5 4v12M7 4v12M9.5 4v12M12.5 4v12M14 4v12M17 4v12"),
  "stamp-pdf": stroke("M7.5 2.5h5v4l2 3h-9l2-3zM3.5 9.5h13V13h-13zM3.5 16.5h13"),
  "flatten-pdf": stroke("M10 2.5l7.5 4-7.5 4-7.5-4zM2.5 10l7.5 4 7.5-4M2.5 13.5l7.5 4 7.5-4"),
  "edit-pdf": stroke("M12.5 3.5l4 4L7 17H3v-4zM10.5 5.5l4 4"),
  "sign-pdf": stroke("M2.5 15.5c2-4 4-8 5.5-8s-1 7 1 7 2.5-3 4-3 1 2.5 2.5 2.5M2.5 18h15"),
  "fill-form": stroke("M3 3.5h14v4H3zM3 11h14v4H3zM5.5 5.5h5M5.5 13h3"),
  "redact-pdf": (
    <>
      {stroke(PAGE)}
      <path d="M7 8h7v2H7zM7 12h5v2H7z" fill="currentColor" stroke="none" />
    </>
  ),
  "remove-metadata": stroke("M2.5 9.5V3h6.5l8.5 8.5-6.5 6.5zM6 6h.01"),
  "protect-pdf": stroke("M4.5 9h11v8.5h-11zM7 9V6.5a3 3 0 0 1 6 0V9M10 12.5v2"),
  "unlock-pdf": stroke("M4.5 9h11v8.5h-11zM7 9V6.5a3 3 0 0 1 5.8-1.1M10 12.5v2"),
};

/** A tool's icon; an unknown id shows a plain page. */
export function ToolIcon({ toolId }: { toolId: string }) {
  const id = canonicalToolId(toolId);
  const letters = iconLetters(id);
  const glyph = letters ? (
    <>
      {stroke(PAGE)}
      {stroke(FOLD)}
      <text x="10.25" y="14.5" textAnchor="middle" fontSize={letters.fontSize} fontWeight={700} fill="currentColor" stroke="none">
        {letters.text}
      </text>
    </>
  ) : (
    (GLYPHS[id] ?? (
      <>
        {stroke(PAGE)}
        {stroke(FOLD)}
      </>
    ))
  );
  return (
    <svg
      className="tool-icon"
      width="20"
      height="20"
      viewBox="0 0 20 20"
      fill="none"
      stroke="currentColor"
      strokeWidth="1.4"
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {glyph}
    </svg>
  );
}
