export const serviceBinary: string;
export const serviceBuilt: boolean;
export const SERVICE_SKIP_NOTE: string;

export interface RunningService {
  origin: string;
  apiBaseUrl: string;
  dataDir: string;
  addUser(email: string, password: string, name?: string): void;
  stop(): Promise<void>;
}

export function startService(): Promise<RunningService>;
