import type { ReactNode } from "react";

export type NoteKind = "info" | "ok" | "warn" | "error";

/** A message box. Errors are announced at once; the other kinds wait their turn. */
export function Note({ kind = "info", children }: { kind?: NoteKind; children: ReactNode }) {
  const urgent = kind === "error";
  return (
    <div className={`tk-note tk-note--${kind}`} role={urgent ? "alert" : "status"} aria-live={urgent ? "assertive" : "polite"}>
      {children}
    </div>
  );
}
