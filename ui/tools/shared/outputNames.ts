const PDF_EXTENSION = /\.pdf$/i;

/** A document's name without a final ".pdf" in any letter case: "Scan.PDF" gives "Scan". */
export function baseNameOf(name: string): string {
  return name.replace(PDF_EXTENSION, "");
}

/** "{base} ({k}) p{label}.pdf": part k of a split, k counted from 1. */
export function splitPartName(base: string, k: number, label: string): string {
  return safeFileName(`${base} (${k}) p${label}.pdf`);
}

/** "{base} ({suffix}).pdf": one output of a batch run. */
export function batchOutputName(base: string, suffix: string): string {
  return safeFileName(`${base} (${suffix}).pdf`);
}

/**
 * Output names are joined to the chosen folder with "/", so a separator or a control
 * character that slipped into a document's name must not steer the file elsewhere.
 */
export function safeFileName(name: string): string {
  return name.replace(/[/\\\u0000-\u001f]/g, "_");
}

/**
 * How names are compared: without regard to letter case, as the file systems of most of
 * our users' machines do. Sets of taken names hold these keys.
 */
export function nameKey(name: string): string {
  return name.toLowerCase();
}

/**
 * The name to write instead of `wanted` so that nothing taken is overwritten: `wanted`
 * itself when free, else " (2)", " (3)"… added before ".pdf". `takenKeys` holds the
 * `nameKey` of every name already taken.
 */
export function freeOutputName(wanted: string, takenKeys: ReadonlySet<string>): string {
  if (!takenKeys.has(nameKey(wanted))) return wanted;
  const extension = PDF_EXTENSION.exec(wanted)?.[0] ?? "";
  const stem = wanted.slice(0, wanted.length - extension.length);
  for (let n = 2; ; n++) {
    const candidate = `${stem} (${n})${extension}`;
    if (!takenKeys.has(nameKey(candidate))) return candidate;
  }
}

/** Says whether the chosen folder already holds a file of this name. */
export type FolderHas = (name: string) => Promise<boolean>;

/**
 * Names for the outputs of one run: each is free of the names this run already used and
 * of the files already in the folder.
 */
export class OutputNamer {
  private readonly used = new Set<string>();

  constructor(private readonly folderHas?: FolderHas) {}

  async claim(wanted: string): Promise<string> {
    let taken: ReadonlySet<string> = this.used;
    for (;;) {
      const name = freeOutputName(wanted, taken);
      if (!this.folderHas || !(await this.folderHas(name))) {
        this.used.add(nameKey(name));
        return name;
      }
      taken = new Set([...taken, nameKey(name)]);
    }
  }
}
