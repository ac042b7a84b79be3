// Where the board's controls overlap, the page shows what the painting order
// puts on top, as the Qt window does at the same minute: the colours of both at
// a few such places, against a table of the design's colours.
import assert from 'node:assert/strict';
import process from 'node:process';
import { setTimeout as delay } from 'node:timers/promises';
import { after, before, test } from 'node:test';
import { openBrowser } from './browser.mjs';
import { openQtWindow } from './qt-window.mjs';

const kBlue = '0000ff';
const kYellow = 'ffff00';
const kCyan = '00ffff';
const kTwipsPerPixel = 15;
const kBoardHeight = 145;  // pixels; the Qt window's menu bar is above it
// Places in the design's twips; colours the design's, as RGB; the rivers' and
// tunnel box's from their design rectangles, the track's from 1185 to 1275.
const kPlaces = [
    { x: 3442, y: 1237, colour: kBlue, what: 'the train marker on the track' },
    { x: 3600, y: 1237, colour: kYellow, what: 'the track beside the marker' },
    { x: 8640, y: 1237, colour: 'ButtonFace', what: 'the tunnel box over the track' },
    { x: 8300, y: 1237, colour: kYellow, what: 'the track west of the tunnel' },
    { x: 5887, y: 1237, colour: kYellow, what: 'the track over the Tenryu' },
    { x: 5887, y: 1095, colour: kCyan, what: 'the Tenryu away from the track' },
    { x: 10552, y: 1237, colour: kYellow, what: 'the track over the Sagami' },
    { x: 10552, y: 1500, colour: kCyan, what: 'the Sagami away from the track' },
    { x: 3007, y: 1237, colour: kYellow, what: 'the track over the Kiso' },
    { x: 3007, y: 1110, colour: kCyan, what: 'the Kiso away from the track' },
];
// Before a train is chosen nothing moves at these places: both show the board
// as it opens at 07:05.
const kOptions = ['--clock', '07:05', '--lang', 'en'];

let browser;
let qt;
before(async () => {
    browser = await openBrowser();
    qt = await openQtWindow(process.env.ORVENNA_WINDOW, kOptions);
});
after(async () => {
    await qt?.close();
    await browser?.close();
});

const hex = (bytes) => Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');

test('the colours where controls overlap are the Qt window\'s at the same minute', async () => {
    const page = await browser.open('?clock=07:05&lang=en');
    const shown = await page.evaluate((places) => {
        const canvas = document.getElementById('board-canvas');
        const context = canvas.getContext('2d');
        const perPixel = window.orvenna.design().form.twipsPerPixel;
        return places.map(({ x, y }) => Array.from(context.getImageData(Math.floor(x / perPixel), Math.floor(y / perPixel), 1, 1).data.slice(0, 3)));
    }, kPlaces);
    // The page's system colour of buttons, as the browser has it.
    const buttonFace = await page.evaluate(() => {
        const probe = Object.assign(document.createElement('canvas'), { width: 1, height: 1 }).getContext('2d');
        probe.fillStyle = 'ButtonFace';
        probe.fillRect(0, 0, 1, 1);
        return Array.from(probe.getImageData(0, 0, 1, 1).data.slice(0, 3));
    });
    // The Qt window's board, once it is painted: the track's yellow is there.
    const rowBytes = qt.width * 3;
    const qtAt = (pixels, { x, y }) => {
        const at = (qt.height - kBoardHeight + Math.floor(y / kTwipsPerPixel)) * rowBytes + Math.floor(x / kTwipsPerPixel) * 3;
        return hex(pixels.subarray(at, at + 3));
    };
    let pixels = await qt.pixels();
    for (const until = Date.now() + 30000; qtAt(pixels, kPlaces[1]) !== kYellow && Date.now() < until;) {
        await delay(100);
        pixels = await qt.pixels();
    }
    kPlaces.forEach((place, i) => {
        const expected = place.colour === 'ButtonFace' ? hex(buttonFace) : place.colour;
        assert.equal(hex(shown[i]), expected, `the page: ${place.what}`);
        assert.equal(qtAt(pixels, place), hex(shown[i]), `the Qt window: ${place.what}`);
    });
    assert.deepEqual(browser.errors, []);
});
