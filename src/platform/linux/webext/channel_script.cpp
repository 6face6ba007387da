/*
 * Supplies the page's file functions as JavaScript source text. In a read, the native side asks
 * the script for a buffer, fills it and reports a length, and the promise resolves with a slice
 * cut to that length. In a write, the bytes are copied before the native call, so later changes by
 * the page do not reach it.
 */
#include "channel_script.h"

namespace quillet::webext {

// The script calls the original getters through Reflect.apply, so properties a page puts on a view
// cannot mislead privateCopy. Typed arrays and DataView need separate getters. Only the viewed
// range is copied: offset 4 and length 8 slice bytes 4 to 12. Errors thrown inside the promise
// bodies become rejections.
const std::string& channel_script() {
    // The built-ins are taken when the script runs, before any page script could replace them.
    static const std::string script = R"JS((function (nativeRead, nativeWrite) {
  "use strict";
  const NativeArrayBuffer = ArrayBuffer;
  const NativeUint8Array = Uint8Array;
  const NativePromise = Promise;
  const NativeTypeError = TypeError;
  const apply = Reflect.apply;
  const sliceBuffer = ArrayBuffer.prototype.slice;
  const isView = ArrayBuffer.isView;
  const bufferOf = Reflect.getOwnPropertyDescriptor(Object.getPrototypeOf(Uint8Array.prototype), "buffer").get;
  const offsetOf = Reflect.getOwnPropertyDescriptor(Object.getPrototypeOf(Uint8Array.prototype), "byteOffset").get;
  const lengthOf = Reflect.getOwnPropertyDescriptor(Object.getPrototypeOf(Uint8Array.prototype), "byteLength").get;
  const viewLength = Reflect.getOwnPropertyDescriptor(DataView.prototype, "byteLength").get;
  const viewBuffer = Reflect.getOwnPropertyDescriptor(DataView.prototype, "buffer").get;
  const viewOffset = Reflect.getOwnPropertyDescriptor(DataView.prototype, "byteOffset").get;

  function privateCopy(bytes) {
    if (bytes instanceof NativeArrayBuffer) return new NativeUint8Array(apply(sliceBuffer, bytes, [0]));
    if (isView(bytes)) {
      const dataView = bytes instanceof DataView;
      const buffer = apply(dataView ? viewBuffer : bufferOf, bytes, []);
      const start = apply(dataView ? viewOffset : offsetOf, bytes, []);
      const length = apply(dataView ? viewLength : lengthOf, bytes, []);
      return new NativeUint8Array(apply(sliceBuffer, buffer, [start, start + length]));
    }
    throw new NativeTypeError("The bytes must be an ArrayBuffer or a view of one.");
  }

  function read(token) {
    return new NativePromise((resolve, reject) => {
      if (typeof token !== "string") throw new NativeTypeError("The token must be a string.");
      nativeRead(token, (size) => new NativeArrayBuffer(size),
                 (filled, length) => resolve(apply(sliceBuffer, filled, [0, length])), reject);
    });
  }

  function write(token, bytes) {
    return new NativePromise((resolve, reject) => {
      if (typeof token !== "string") throw new NativeTypeError("The token must be a string.");
      nativeWrite(token, privateCopy(bytes), resolve, reject);
    });
  }

  Object.defineProperty(window, "__quilletFiles", {
    value: Object.freeze({ read, write }),
    enumerable: false,
    configurable: false,
    writable: false,
  });
}))JS";
    // The string is built once, on the first call, and lives until the program ends, so the
    // reference stays valid.
    return script;
}

}  // namespace quillet::webext
