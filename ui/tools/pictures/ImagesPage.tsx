import { useMemo, useRef, useState } from "react";
import { pdfFile } from "../../host";
import { useDocument } from "../../workspace/documents";
import { errorText } from "../../workspace/errors";
import { BusyButton, FilePicker, Note, useBusy } from "../../workspace/tool-kit";
import { browserPictureCodec } from "./browserCanvas";
import { imagesToPdf, type ImageEntry } from "./imagesToPdf";
import { IMAGES_FALLBACK, makeImagesLabel, nextRotation } from "./pictureTexts";
import { usePreviews } from "./usePreviews";
import "./pictures.css";

interface Tile extends ImageEntry {
  key: number;
}

/** Pictures in, one page each; the result opens as a new document. */
export function ImagesPage() {
  const { openFile } = useDocument();
  const [tiles, setTiles] = useState<Tile[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [busy, runBusy] = useBusy();
  const nextKey = useRef(0);
  const files = useMemo(() => tiles.map((tile) => tile.file), [tiles]);
  const previews = usePreviews(files);

  const add = (picked: File[]) => setTiles((list) => [...list, ...picked.map((file) => ({ key: nextKey.current++, file, rotation: 0 }))]);
  const rotate = (key: number) => setTiles((list) => list.map((tile) => (tile.key === key ? { ...tile, rotation: nextRotation(tile.rotation) } : tile)));
  const remove = (key: number) => setTiles((list) => list.filter((tile) => tile.key !== key));

  const make = () =>
    void runBusy(async () => {
      setError(null);
      try {
        const bytes = await imagesToPdf(tiles, browserPictureCodec);
        await openFile(pdfFile(bytes, "images.pdf"));
      } catch (caught) {
        setError(errorText(caught, IMAGES_FALLBACK));
      }
    });

  return (
    <div className="pictures-page">
      <FilePicker label="Add images" hint="Click or drop JPG/PNG here" filter="image" multiple disabled={busy} onFiles={add} />
      {tiles.length > 0 && (
        <ol className="pictures-grid" aria-label="Images">
          {tiles.map((tile, index) => (
            <li key={tile.key} className="pictures-tile">
              <span className="pictures-tile__number">{index + 1}</span>
              <div className="pictures-tile__frame">
                {previews[index] && (
                  <img className="pictures-tile__image" src={previews[index]} alt={tile.file.name} style={{ transform: `rotate(${tile.rotation}deg)` }} />
                )}
              </div>
              <div className="pictures-tile__bar">
                <button type="button" className="tk-secondary pt-small" title="Rotate" aria-label="Rotate" disabled={busy} onClick={() => rotate(tile.key)}>
                  ⟳
                </button>
                <button type="button" className="tk-secondary pt-small" title="Remove" aria-label="Remove" disabled={busy} onClick={() => remove(tile.key)}>
                  ✕
                </button>
              </div>
            </li>
          ))}
        </ol>
      )}
      {error && <Note kind="error">{error}</Note>}
      {tiles.length > 0 && <BusyButton label={makeImagesLabel(tiles.length)} busy={busy} onClick={make} />}
    </div>
  );
}
