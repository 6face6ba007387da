import { useCallback, useEffect, useRef, useState } from "react";
import type { ApiClient } from "../api-client";
import { useAuth } from "../auth-context";
import { cloudServices } from "../cloud-services";
import { DRIVE_OPEN_FAILED, fetchDriveFile, recentDriveFiles, type DriveFile } from "./drive";

export interface DriveState {
  /** Null while loading (or while nobody is signed in). */
  files: DriveFile[] | null;
  openingId: string | null;
  error: string | null;
  open(file: DriveFile): Promise<void>;
}

/**
 * The home screen's Drive: listed while a user is signed in, again whenever one signs in.
 * `openFile` hands the downloaded file to the open documents.
 */
export function useDrive(openFile: (file: File) => Promise<void>, client: ApiClient = cloudServices().client): DriveState {
  const { user } = useAuth();
  const [files, setFiles] = useState<DriveFile[] | null>(null);
  const [openingId, setOpeningId] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const opening = useRef(false);
  const live = useRef(true);

  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  useEffect(() => {
    setFiles(null);
    if (!user) return;
    let current = true;
    recentDriveFiles(client)
      .catch((failure: unknown) => {
        console.error("[handled error] could not list the Drive", failure);
        return [];
      })
      .then((listed) => current && setFiles(listed));
    return () => {
      current = false;
    };
  }, [client, user]);

  const open = useCallback(
    async (file: DriveFile) => {
      if (opening.current) return;
      opening.current = true;
      setOpeningId(file.id);
      setError(null);
      try {
        const downloaded = await fetchDriveFile(client, file);
        await openFile(downloaded);
      } catch (failure) {
        console.error("[handled error] could not open a Drive file", failure);
        if (live.current) setError(DRIVE_OPEN_FAILED);
      } finally {
        opening.current = false;
        if (live.current) setOpeningId(null);
      }
    },
    [client, openFile],
  );

  return { files, openingId, error, open };
}
