export interface DialogFilter {
  name: string;
  extensions: string[];
}

export const pdfFilter: Readonly<DialogFilter> = Object.freeze({ name: "PDF", extensions: ["pdf"] });
export const imageFilter: Readonly<DialogFilter> = Object.freeze({ name: "Images", extensions: ["png", "jpg", "jpeg", "webp"] });

/** The filter a save dialog offers for one extension: "DOCX" listing docx, and so on. */
export function saveFilterFor(extension: string): DialogFilter {
  return { name: extension.toUpperCase(), extensions: [extension] };
}
