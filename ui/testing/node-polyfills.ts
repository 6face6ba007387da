// Node 20 lacks two things PDF.js relies on; without the second, glyphs silently vanish
// from renders, so every test run installs both before any PDF is touched.
if (typeof (Promise as unknown as { withResolvers?: unknown }).withResolvers !== "function") {
  (Promise as unknown as { withResolvers: () => unknown }).withResolvers = function withResolvers<T>() {
    let resolve!: (value: T | PromiseLike<T>) => void;
    let reject!: (reason?: unknown) => void;
    const promise = new Promise<T>((res, rej) => {
      resolve = res;
      reject = rej;
    });
    return { promise, resolve, reject };
  };
}

const arrayBufferProto = ArrayBuffer.prototype as unknown as {
  transferToFixedLength?: (length?: number) => ArrayBuffer;
  transfer?: (length?: number) => ArrayBuffer;
};
if (typeof arrayBufferProto.transferToFixedLength !== "function") {
  arrayBufferProto.transferToFixedLength = function (this: ArrayBuffer, length?: number) {
    const size = length ?? this.byteLength;
    if (typeof arrayBufferProto.transfer === "function") return arrayBufferProto.transfer.call(this, size);
    const copy = new ArrayBuffer(size);
    new Uint8Array(copy).set(new Uint8Array(this, 0, Math.min(size, this.byteLength)));
    return copy;
  };
}
