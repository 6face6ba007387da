import "./panels.css";

export interface NarrowStripProps {
  label: string;
  glyph: string;
  side: "left" | "right";
  onClick: () => void;
}

/** The narrow strip that stands in for a hidden rail: one button that shows it again. */
export function NarrowStrip({ label, glyph, side, onClick }: NarrowStripProps) {
  return (
    <button type="button" className={`narrow-strip narrow-strip--${side}`} title={label} aria-label={label} onClick={onClick}>
      {glyph}
    </button>
  );
}
