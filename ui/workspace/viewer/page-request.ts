/** A request to show a page (zero-based); `seq` grows with every request, so asking twice for one page scrolls twice. */
export interface PageRequest {
  page: number;
  seq: number;
}
