// Modules made by the build plugins in this folder.

declare module "virtual:product" {
  export interface ProductInfo {
    readonly name: string;
    readonly identifier: string;
    readonly version: string;
    readonly apiBaseUrl: string;
    readonly websiteUrl: string;
    readonly storageHost: string;
    readonly telemetryPath: string;
    readonly updateManifestUrl: string;
  }
  export const name: string;
  export const identifier: string;
  export const version: string;
  export const apiBaseUrl: string;
  export const websiteUrl: string;
  export const storageHost: string;
  export const telemetryPath: string;
  export const updateManifestUrl: string;
  const product: ProductInfo;
  export default product;
}

declare module "virtual:pdfjs-files" {
  /** Path of the PDF.js worker module on the app origin. */
  export const workerPath: string;
}

declare module "virtual:licence-notices" {
  const notices: string;
  export default notices;
}
