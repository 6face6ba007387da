/**
 * Brings the producer and the modification dates of an XMP packet in line with a newly
 * saved file, so the XMP copy does not contradict the document information. Only values
 * the packet already has are changed, in either of the two forms XMP allows (an element,
 * or an attribute of rdf:Description); everything else stays byte for byte.
 */
export function refreshXmp(xml: string, producer: string, modified: Date): string {
  const date = xmpDate(modified);
  let text = xml;
  for (const property of ["xmp:ModifyDate", "xap:ModifyDate", "xmp:MetadataDate", "xap:MetadataDate"]) text = setProperty(text, property, date);
  return setProperty(text, "pdf:Producer", escapeXml(producer));
}

function setProperty(xml: string, name: string, value: string): string {
  return xml
    .replace(new RegExp(`(<${name}>)[^<]*(</${name}>)`, "g"), (_, open: string, close: string) => `${open}${value}${close}`)
    .replace(new RegExp(`(\\s${name}\\s*=\\s*)(["'])[^"']*\\2`, "g"), (_, lead: string, quote: string) => `${lead}${quote}${value}${quote}`);
}

/** An ISO 8601 date in UTC, the form XMP dates take. */
export function xmpDate(date: Date): string {
  return date.toISOString().replace(/\.\d{3}Z$/, "Z");
}

function escapeXml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&apos;");
}
