// The live page in Debian's headless firefox-esr, driven through its own remote
// protocol: the board shown, a train chosen through the menu bar, the
// telephone's message box and the colour dialog while the clock goes on, the
// wave files through Web Audio, a whole day against the simulator, and a visit
// without a network.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openFirefox } from '../../tools/firefox-marionette.mjs';
import { serve } from '../../tools/serve-web.mjs';
import { webFolder } from './browser.mjs';
import { simulatorDigest } from './simulator-digest.mjs';

const kHourMs = 60 * 60 * 1000;
const kTrain405 = 1;  // the menu command of train 405, after its top menu (0)
const kErrands = 16;
const kTelephone = 17;
const kColours = 19;
const kBoardColour = 26;  // bodymnu, under the colours' menu
// The board's clock as it shows the time, or undefined.
const kClock = 'window.orvenna.state().labels.find((l) => l.visible && /^\\d\\d:\\d\\d:\\d\\d$/.test(l.caption))?.caption';

let scratch;
let server;
let firefox;
let address;
before(async () => {
    scratch = mkdtempSync(join(tmpdir(), 'orvenna-web-firefox-'));
    server = await serve(webFolder);
    address = `http://127.0.0.1:${server.address().port}/`;
    firefox = await openFirefox(scratch);
});
after(async () => {
    await firefox?.close();
    server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

async function open(query) {
    await firefox.goto(`${address}${query}`);
    await firefox.waitFor("return document.body.dataset.ready === 'true'");
}
const headerShown = (caption) => firefox.waitFor(
    'return window.orvenna.state().labels.some((l) => l.visible && l.caption === arguments[0])', { args: [caption] });

test('a train chosen from the menu bar at 07:05 starts its journey', async () => {
    await open('?clock=07:05&lang=ja');
    await firefox.click('#menu-bar > button[data-menu="0"]');
    await firefox.click(`.menu [role=menuitem][data-menu="${kTrain405}"]`);
    await headerShown('こだま405号新大阪行き');
    assert.match(await firefox.evaluate(`return ${kClock}`), /^07:0[56]:\d\d$/);
    // The board is painted: its background is no longer the empty canvas's.
    assert.equal(await firefox.evaluate(`const canvas = document.getElementById('board-canvas');
        return canvas.getContext('2d').getImageData(2, canvas.height - 2, 1, 1).data[3];`), 255);
});

test("the telephone's message box opens and closes while the clock goes on", async () => {
    await open('?clock=07:05&rate=60&train=405&lang=ja');
    // Firefox suspends the core's call in the dialog, as Chromium does.
    assert.equal(await firefox.evaluate('return window.orvenna.suspends'), true);
    await firefox.click(`#menu-bar > button[data-menu="${kErrands}"]`);
    await firefox.click(`.menu [role=menuitem][data-menu="${kTelephone}"]`);
    await firefox.waitFor("return document.getElementById('message-box').open");
    assert.equal(await firefox.evaluate("return document.getElementById('message-box-caption').textContent"), '3.41');
    assert.equal(await firefox.evaluate('return window.orvenna.pending()'), 1);
    const shown = await firefox.evaluate(`return ${kClock}`);
    await firefox.waitFor(`return ${kClock} !== arguments[0]`, { args: [shown] });
    await firefox.click('#message-box button[value=ok]');
    await firefox.waitFor("return !document.getElementById('message-box').open && window.orvenna.pending() === 0");
});

test('a colour chosen in the colour dialog colours the board, the clock going on meanwhile', async () => {
    await open('?clock=07:05&rate=60&train=405&lang=en');
    await firefox.click(`#menu-bar > button[data-menu="${kColours}"]`);
    await firefox.click(`.menu [role=menuitem][data-menu="${kBoardColour}"]`);
    await firefox.waitFor("return document.getElementById('colour-dialog').open");
    const shown = await firefox.evaluate(`return ${kClock}`);
    await firefox.waitFor(`return ${kClock} !== arguments[0]`, { args: [shown] });
    const backs = 'window.orvenna.state().labels.map((l) => l.back)';
    assert.equal(await firefox.evaluate(`return ${backs}.includes('0x563412')`), false);
    await firefox.evaluate("document.getElementById('colour-value').value = '#123456'");
    await firefox.click('#colour-dialog button[value=ok]');
    await firefox.waitFor('return window.orvenna.pending() === 0');
    // The colour is kept blue byte first.
    assert.equal(await firefox.evaluate(`return ${backs}.includes('0x563412')`), true);
});

// A wave file's length in seconds, as its header gives it: the data chunk's bytes
// over the bytes of a second.
function waveSeconds(file) {
    const bytes = readFileSync(file);
    const bytesPerSecond = bytes.readUInt32LE(28);
    for (let at = 12; at < bytes.length; at += 8 + bytes.readUInt32LE(at + 4))
        if (bytes.toString('latin1', at, at + 4) === 'data')
            return bytes.readUInt32LE(at + 4) / bytesPerSecond;
    throw new Error(`${file} has no data`);
}

test("the board's wave files decode in Firefox's Web Audio, as long as their headers say", async () => {
    await open('?clock=07:05&lang=en');
    for (const name of ['start.wav', 'tell.wav']) {
        const seconds = await firefox.evaluate(`return fetch('sounds/' + arguments[0]).then((r) => r.arrayBuffer())
            .then((bytes) => new AudioContext().decodeAudioData(bytes)).then((buffer) => buffer.duration)`, name);
        assert.ok(Math.abs(seconds - waveSeconds(join(webFolder, 'sounds', name))) < 0.01, `${name}: ${seconds} s`);
    }
});

test("a whole day of train 435 on a virtual clock gives the simulator's trace", async () => {
    await open('?virtual&trace&clock=00:00&train=435&seed=1&lang=ja');
    const digest = createHash('sha256');
    // An hour at a time, so that no answer is larger than a few megabytes.
    for (let hour = 0; hour < 24; ++hour)
        digest.update(await firefox.evaluate(
            'return window.orvenna.runFor(arguments[0]).then(() => window.orvenna.takeTrace())', kHourMs));
    assert.equal(await firefox.evaluate('return window.orvenna.pending()'), 0);
    assert.equal(digest.digest('hex'), await simulatorDigest(
        ['--start', '00:00:00', '--for', '1d', '--train', '435', '--seed', '1']));
});

test('after one visit the page opens with the server gone', async () => {
    await open('?clock=07:05&train=405&lang=en');
    await firefox.waitFor(`return navigator.serviceWorker.ready.then(() => Promise.all(
        ['orvenna-board.wasm', 'main.js', 'languages/en.po.gz'].map((f) => caches.match(f)))).then((kept) => kept.every(Boolean))`);
    server.close();
    server.closeAllConnections();
    await open('?clock=07:05&train=405&lang=en');
    await headerShown('Kodama 405 Shin-Osaka');
});
