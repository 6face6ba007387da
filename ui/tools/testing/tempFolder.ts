import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { access } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import type { OutputSink } from "../shared/runResult";

/** A real folder in the temp directory standing in for the folder the user picked. */
export class TempFolder {
  readonly dir = mkdtempSync(path.join(os.tmpdir(), "quillet-tools-"));

  /** Writes and existence checks as the host does them: whole files, by name inside the folder. */
  sink(): Required<OutputSink> {
    return {
      writeOutput: async (name, bytes) => writeFileSync(path.join(this.dir, name), bytes),
      folderHas: async (name) =>
        access(path.join(this.dir, name)).then(
          () => true,
          () => false,
        ),
    };
  }

  names(): string[] {
    return readdirSync(this.dir).sort();
  }

  read(name: string): Uint8Array {
    return new Uint8Array(readFileSync(path.join(this.dir, name)));
  }

  put(name: string, content: string): void {
    writeFileSync(path.join(this.dir, name), content);
  }

  remove(): void {
    rmSync(this.dir, { recursive: true, force: true });
  }
}
