// Fills SVG-style paths (M L H V C Z, absolute and relative) into an RGBA image with
// supersampled anti-aliasing and non-zero winding. Enough for a flat-colour mark.

function tokens(d) {
  return d.match(/[MLHVCZmlhvcz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?/g) ?? [];
}

/** Flattens a path into closed polygons (lists of [x, y]). */
export function flattenPath(d, curveSteps = 24) {
  const polygons = [];
  let current = [];
  let x = 0;
  let y = 0;
  let startX = 0;
  let startY = 0;
  const list = tokens(d);
  let i = 0;
  let command = "";
  const num = () => Number(list[i++]);
  const close = () => {
    if (current.length > 2) polygons.push(current);
    current = [];
  };
  while (i < list.length) {
    if (/[A-Za-z]/.test(list[i])) command = list[i++];
    const rel = command === command.toLowerCase();
    const ox = rel ? x : 0;
    const oy = rel ? y : 0;
    switch (command.toUpperCase()) {
      case "M":
        close();
        x = ox + num();
        y = oy + num();
        startX = x;
        startY = y;
        current.push([x, y]);
        command = rel ? "l" : "L";
        break;
      case "L":
        x = ox + num();
        y = oy + num();
        current.push([x, y]);
        break;
      case "H":
        x = ox + num();
        current.push([x, y]);
        break;
      case "V":
        y = oy + num();
        current.push([x, y]);
        break;
      case "C": {
        const [x1, y1, x2, y2, x3, y3] = [ox + num(), oy + num(), ox + num(), oy + num(), ox + num(), oy + num()];
        for (let s = 1; s <= curveSteps; s++) {
          const t = s / curveSteps;
          const u = 1 - t;
          current.push([
            u * u * u * x + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
            u * u * u * y + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3,
          ]);
        }
        x = x3;
        y = y3;
        break;
      }
      case "Z":
        close();
        x = startX;
        y = startY;
        break;
      default:
        throw new Error(`Unsupported path command ${command}`);
    }
  }
  close();
  return polygons;
}

/** A rectangle with rounded corners as a polygon. */
export function roundedRect(x, y, w, h, r, steps = 12) {
  const points = [];
  const corners = [
    [x + w - r, y + r, -Math.PI / 2],
    [x + w - r, y + h - r, 0],
    [x + r, y + h - r, Math.PI / 2],
    [x + r, y + r, Math.PI],
  ];
  for (const [cx, cy, start] of corners) {
    for (let s = 0; s <= steps; s++) {
      const a = start + (s / steps) * (Math.PI / 2);
      points.push([cx + r * Math.cos(a), cy + r * Math.sin(a)]);
    }
  }
  return [points];
}

/** A straight stroke with round ends, as polygons. */
export function strokeSegment(x1, y1, x2, y2, width, steps = 10) {
  const r = width / 2;
  const angle = Math.atan2(y2 - y1, x2 - x1);
  const points = [];
  for (let s = 0; s <= steps; s++) {
    const a = angle - Math.PI / 2 - (s / steps) * Math.PI;
    points.push([x1 + r * Math.cos(a), y1 + r * Math.sin(a)]);
  }
  for (let s = 0; s <= steps; s++) {
    const a = angle + Math.PI / 2 - (s / steps) * Math.PI;
    points.push([x2 + r * Math.cos(a), y2 + r * Math.sin(a)]);
  }
  return [points];
}

function winding(polygons, px, py) {
  let w = 0;
  for (const poly of polygons) {
    for (let i = 0; i < poly.length; i++) {
      const [ax, ay] = poly[i];
      const [bx, by] = poly[(i + 1) % poly.length];
      if (ay <= py) {
        if (by > py && (bx - ax) * (py - ay) - (px - ax) * (by - ay) > 0) w++;
      } else if (by <= py && (bx - ax) * (py - ay) - (px - ax) * (by - ay) < 0) w--;
    }
  }
  return w;
}

export function createImage(width, height) {
  return { width, height, rgba: new Uint8Array(width * height * 4) };
}

/** Paints polygons (in pixel units) with a colour "#rrggbb", blending over what is there. */
export function fill(image, polygons, colour, samples = 6) {
  const r = parseInt(colour.slice(1, 3), 16);
  const g = parseInt(colour.slice(3, 5), 16);
  const b = parseInt(colour.slice(5, 7), 16);
  const xs = polygons.flat().map((p) => p[0]);
  const ys = polygons.flat().map((p) => p[1]);
  const x0 = Math.max(0, Math.floor(Math.min(...xs)));
  const x1 = Math.min(image.width - 1, Math.ceil(Math.max(...xs)));
  const y0 = Math.max(0, Math.floor(Math.min(...ys)));
  const y1 = Math.min(image.height - 1, Math.ceil(Math.max(...ys)));
  for (let py = y0; py <= y1; py++) {
    for (let px = x0; px <= x1; px++) {
      let inside = 0;
      for (let sy = 0; sy < samples; sy++) {
        for (let sx = 0; sx < samples; sx++) {
          if (winding(polygons, px + (sx + 0.5) / samples, py + (sy + 0.5) / samples) !== 0) inside++;
        }
      }
      if (inside === 0) continue;
      const alpha = inside / (samples * samples);
      const at = (py * image.width + px) * 4;
      const under = image.rgba[at + 3] / 255;
      const out = alpha + under * (1 - alpha);
      const mix = (src, dst) => Math.round((src * alpha + dst * under * (1 - alpha)) / out);
      image.rgba[at] = mix(r, image.rgba[at]);
      image.rgba[at + 1] = mix(g, image.rgba[at + 1]);
      image.rgba[at + 2] = mix(b, image.rgba[at + 2]);
      image.rgba[at + 3] = Math.round(out * 255);
    }
  }
}

/** Scales and moves polygons from a design grid into pixels. */
export function place(polygons, scale, dx, dy) {
  return polygons.map((poly) => poly.map(([x, y]) => [x * scale + dx, y * scale + dy]));
}
