// Glyphs of the window buttons, drawn on a 10 × 10 grid in the current text colour.

const common = { width: 10, height: 10, viewBox: "0 0 10 10", "aria-hidden": true, focusable: false } as const;

export function MinimizeGlyph() {
  return (
    <svg {...common}>
      <path d="M0 5.5h10" stroke="currentColor" strokeWidth="1" />
    </svg>
  );
}

export function MaximizeGlyph({ maximized }: { maximized: boolean }) {
  return maximized ? (
    <svg {...common}>
      <path d="M2.5 2.5V.5h7v7h-2" fill="none" stroke="currentColor" strokeWidth="1" />
      <rect x=".5" y="2.5" width="7" height="7" fill="none" stroke="currentColor" strokeWidth="1" />
    </svg>
  ) : (
    <svg {...common}>
      <rect x=".5" y=".5" width="9" height="9" fill="none" stroke="currentColor" strokeWidth="1" />
    </svg>
  );
}

export function CloseGlyph() {
  return (
    <svg {...common}>
      <path d="M.5.5l9 9M9.5.5l-9 9" stroke="currentColor" strokeWidth="1" />
    </svg>
  );
}

export function SettingsGlyph() {
  return (
    <svg width="16" height="16" viewBox="0 0 16 16" aria-hidden="true" focusable="false">
      <path
        d="M8 5.5a2.5 2.5 0 1 0 0 5 2.5 2.5 0 0 0 0-5zm5.4 3.3l1.3 1-1.3 2.3-1.6-.5a5 5 0 0 1-1.4.8L10 14H7.4l-.4-1.6a5 5 0 0 1-1.4-.8l-1.6.5-1.3-2.3 1.3-1a5 5 0 0 1 0-1.6l-1.3-1 1.3-2.3 1.6.5a5 5 0 0 1 1.4-.8L7.4 2H10l.4 1.6a5 5 0 0 1 1.4.8l1.6-.5 1.3 2.3-1.3 1a5 5 0 0 1 0 1.6z"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.1"
        strokeLinejoin="round"
      />
    </svg>
  );
}
