// The texts of a generated table, each kept once and NUL-terminated in one
// block, and named in the records by its offset there; offset 0 is the empty
// text.
export function stringTable() {
  const offsets = new Map([["", 0]]);
  const chunks = [Buffer.from([0])];
  let size = 1;
  return {
    // The offset of `text` (null and undefined are the empty text), added
    // at the end the first time it is asked for.
    offset(text) {
      const t = text ?? "";
      let at = offsets.get(t);
      if (at === undefined) {
        at = size;
        offsets.set(t, at);
        const b = Buffer.from(t + "\0", "utf8");
        chunks.push(b);
        size += b.length;
      }
      return at;
    },
    bytes() {
      return Buffer.concat(chunks);
    },
  };
}
