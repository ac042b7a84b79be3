// What the board needs of a language: its catalogue, a file of its own beside
// the module for each language but Japanese, and the board's font in it; both
// fetched only for the language shown.

const kGzipMagic = [0x1f, 0x8b];

// The text of languages/<name>.po.gz, as bytes. The file is kept compressed; a
// server that sent it decompressed (as Content-Encoding) has done that already.
export async function catalogueBytes(name) {
    const response = await fetch(new URL(`languages/${name}.po.gz`, location.href));
    if (!response.ok)
        throw new Error(`the catalogue ${name}.po.gz: ${response.status} ${response.statusText}`);
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes[0] !== kGzipMagic[0] || bytes[1] !== kGzipMagic[1])
        return bytes;
    const text = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(text).arrayBuffer());
}

// Makes fonts/<file> the page's "Board Gothic", the family that the page and
// the board's canvas are written in, once it has loaded.
export async function loadBoardFont(file) {
    const face = new FontFace('Board Gothic', `url(${new URL(`fonts/${file}`, location.href)})`, { display: 'block' });
    document.fonts.add(await face.load());
}
