/** A small turning ring in the current text colour, hidden from assistive technology. */
export function Spinner({ size = 14 }: { size?: number }) {
  return <span className="tk-spinner" style={{ width: size, height: size }} aria-hidden="true" />;
}
