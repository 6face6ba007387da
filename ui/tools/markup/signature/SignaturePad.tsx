import { useEffect, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { pickFiles } from "../../../host";
import { errorText } from "../../../workspace/errors";
import { Note } from "../../../workspace/tool-kit";
import { browserPictureKit, cleanSignatureImage, fitInPad, PAD_SIZE } from "./signaturePicture";

export interface SignaturePadProps {
  /** Drawn once, when first given, and not reported. */
  initial: string | null;
  /** Each new picture as a PNG data URL; null when the pad is cleared. */
  onPicture: (dataUrl: string | null) => void;
}

const PEN = { colour: "#111", width: 2.5 };
export const UPLOAD_FALLBACK = "Could not read that picture.";

function drawFitted(canvas: HTMLCanvasElement, image: CanvasImageSource, width: number, height: number): void {
  const context = canvas.getContext("2d");
  if (!context) return;
  context.clearRect(0, 0, canvas.width, canvas.height);
  const place = fitInPad(width, height);
  context.drawImage(image, place.x, place.y, place.width, place.height);
}

function loadImage(dataUrl: string): Promise<HTMLImageElement> {
  const image = new Image();
  image.src = dataUrl;
  return image.decode().then(() => image);
}

/**
 * Where the signature is drawn or loaded. The pad shows white, but its pixels are
 * transparent where there is no ink, so a placed signature never covers the page with paper.
 */
export function SignaturePad({ initial, onPicture }: SignaturePadProps) {
  const canvas = useRef<HTMLCanvasElement>(null);
  const last = useRef<{ x: number; y: number } | null>(null);
  const drewInitial = useRef(false);
  const [uploadError, setUploadError] = useState<string | null>(null);
  const [loading, setLoading] = useState(false);

  useEffect(() => {
    if (!initial || drewInitial.current) return;
    drewInitial.current = true;
    let live = true;
    loadImage(initial).then(
      (image) => {
        if (live && canvas.current) drawFitted(canvas.current, image, image.naturalWidth, image.naturalHeight);
      },
      // A stored picture that will not decode leaves the pad empty.
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, [initial]);

  const toCanvas = (event: ReactPointerEvent<HTMLCanvasElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    return { x: ((event.clientX - box.left) / box.width) * PAD_SIZE.width, y: ((event.clientY - box.top) / box.height) * PAD_SIZE.height };
  };

  const onPointerDown = (event: ReactPointerEvent<HTMLCanvasElement>) => {
    if (event.button !== 0) return;
    event.preventDefault();
    event.currentTarget.setPointerCapture?.(event.pointerId);
    last.current = toCanvas(event);
  };

  const onPointerMove = (event: ReactPointerEvent<HTMLCanvasElement>) => {
    const from = last.current;
    const context = canvas.current?.getContext("2d");
    if (!from || !context) return;
    const to = toCanvas(event);
    context.strokeStyle = PEN.colour;
    context.lineWidth = PEN.width;
    context.lineCap = "round";
    context.lineJoin = "round";
    context.beginPath();
    context.moveTo(from.x, from.y);
    context.lineTo(to.x, to.y);
    context.stroke();
    last.current = to;
  };

  const onPointerUp = () => {
    if (!last.current) return;
    last.current = null;
    if (canvas.current) onPicture(canvas.current.toDataURL("image/png"));
  };

  const clear = () => {
    const element = canvas.current;
    element?.getContext("2d")?.clearRect(0, 0, element.width, element.height);
    setUploadError(null);
    onPicture(null);
  };

  const upload = async () => {
    setUploadError(null);
    setLoading(true);
    try {
      const [file] = await pickFiles({ filter: "image", multiple: false });
      if (!file) return;
      const cleaned = await cleanSignatureImage(file, browserPictureKit);
      const image = await loadImage(cleaned);
      if (!canvas.current) return;
      drawFitted(canvas.current, image, image.naturalWidth, image.naturalHeight);
      onPicture(canvas.current.toDataURL("image/png"));
    } catch (caught) {
      // The pad and the current signature stay as they were.
      setUploadError(errorText(caught, UPLOAD_FALLBACK));
    } finally {
      setLoading(false);
    }
  };

  return (
    <div className="mk-pad">
      <p className="pt-line">Draw your signature, or upload an image of it</p>
      <canvas
        ref={canvas}
        className="mk-pad__canvas"
        width={PAD_SIZE.width}
        height={PAD_SIZE.height}
        aria-label="Signature pad"
        onPointerDown={onPointerDown}
        onPointerMove={onPointerMove}
        onPointerUp={onPointerUp}
        onPointerCancel={onPointerUp}
      />
      <div className="pt-row">
        <button type="button" className="tk-secondary pt-small" onClick={upload} disabled={loading}>
          Upload image
        </button>
        <button type="button" className="tk-secondary pt-small" onClick={clear}>
          Clear
        </button>
      </div>
      {uploadError && <Note kind="error">{uploadError}</Note>}
      <p className="pt-fine">Saved for next time.</p>
    </div>
  );
}
