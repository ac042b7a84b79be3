// usage: node firefox-screenshot.mjs FOLDER QUERY OUT.png [WIDTH [HEIGHT]]
// A screenshot of the page in Debian's headless firefox-esr, once the board is
// shown: FOLDER (build-web/orvenna-web-VERSION) served on 127.0.0.1, opened with
// QUERY ("?clock=07:05&train=405&lang=en"), the window WIDTH × HEIGHT CSS
// pixels (800 × 600). Firefox's own --screenshot takes its picture at the load
// event, before the page's module has started the board.
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import process from 'node:process';
import { openFirefox } from './firefox-marionette.mjs';
import { serve } from './serve-web.mjs';

const [folder, query, output, width = '800', height = '600'] = process.argv.slice(2);
if (!output) {
    console.error('usage: firefox-screenshot.mjs FOLDER QUERY OUT.png [WIDTH [HEIGHT]]');
    process.exit(2);
}
const scratch = mkdtempSync(join(tmpdir(), 'orvenna-firefox-'));
const server = await serve(folder);
try {
    const firefox = await openFirefox(scratch, { width: Number(width), height: Number(height) });
    try {
        await firefox.goto(`http://127.0.0.1:${server.address().port}/${query}`);
        await firefox.waitFor("return document.body.dataset.ready === 'true' && window.orvenna.pending() === 0");
        writeFileSync(output, await firefox.screenshot());
    } finally {
        await firefox.close();
    }
} finally {
    server.close();
    rmSync(scratch, { recursive: true, force: true });
}
