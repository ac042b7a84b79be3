// The board's catalogues: files of their own beside the module, one for each
// language but Japanese, fetched only for the language shown.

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
