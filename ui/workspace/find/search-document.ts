import { findOnPage, openPageTexts } from "../../engine";
import type { FindText } from "./find-controller";
import { searchPageByPage } from "./page-search";
import { textsOfRevision } from "./revision-texts";

/**
 * Find's search: the engine's text, read page by page and kept per revision, searched as it
 * arrives. Everything that looks for words the way find does uses this one.
 */
export const searchDocument: FindText = (bytes, term, progress, password) =>
  searchPageByPage(textsOfRevision(bytes, () => openPageTexts(bytes, password)), term, findOnPage, progress);
