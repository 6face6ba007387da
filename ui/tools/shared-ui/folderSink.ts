import type { OutputSink } from "../shared/runResult";

/** What a folder sink needs from the host: writing a whole file, and asking whether a path is taken. */
export interface FolderHost {
  writeBytes(path: string, bytes: Uint8Array): Promise<void>;
  pathExists(path: string): Promise<boolean>;
}

/** The chosen folder, "/", and the name; a folder given with a trailing separator does not double it. */
export function pathInFolder(folder: string, name: string): string {
  return `${folder.replace(/[/\\]+$/, "")}/${name}`;
}

/**
 * Writes a run's outputs into the chosen folder. Names already present in the folder are
 * reported as taken, so the run picks " (2)", " (3)"… instead of overwriting a file.
 */
export function folderSink(folder: string, host: FolderHost): OutputSink {
  return {
    writeOutput: (name, bytes) => host.writeBytes(pathInFolder(folder, name), bytes),
    folderHas: (name) => host.pathExists(pathInFolder(folder, name)),
  };
}
