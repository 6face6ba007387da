export const LINKED_PDF_WEB_ADDRESS: string;
export const LINKED_PDF_PAGES: number;
export function linkedPdfLine(index: number): string;
export const LINKED_PDF_LINKS: Record<"toPage3" | "toNamedPage2" | "web" | "mail", [number, number, number, number]>;
export interface LinkedOutlineEntry {
  title: string;
  page: number;
  children: LinkedOutlineEntry[];
}
export const LINKED_PDF_OUTLINE: LinkedOutlineEntry[];
export function makeLinkedPdf(): Promise<Uint8Array>;
