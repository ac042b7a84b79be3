// The board painted piece by piece, where its paint list changed, is the board
// painted whole: after each spell of a ride, the canvas's pixels equal those of
// a fresh paint of the whole canvas (the page laid out again at the same size).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser } from './browser.mjs';

let browser;
before(async () => (browser = await openBrowser()));
after(() => browser.close());

// The canvas's pixels, then its pixels once painted whole, as data addresses.
const paintedAndWhole = (page) => page.evaluate(() => {
    const canvas = document.getElementById('board-canvas');
    const painted = canvas.toDataURL();
    window.dispatchEvent(new Event('resize'));
    return [painted, canvas.toDataURL()];
});

// Idle with the glitter; the departure from Tokyo; the ride with its clock,
// speed and train moving; spells of a few wake-ups and of many.
const kCases = [
    { query: '?virtual&clock=07:20&seed=3&lang=ja', spells: [400, 1000, 3000, 10000] },
    { query: '?virtual&clock=07:09:40&train=405&seed=5&lang=ja', spells: [5000, 15000, 1000, 30000] },
    { query: '?virtual&clock=08:30&rate=60&train=405&seed=7&lang=en', spells: [1000, 250, 20000, 60000] },
];

test('the board painted where it changed is the board painted whole', async (t) => {
    for (const c of kCases) {
        await t.test(c.query, async () => {
            const page = await browser.open(c.query);
            let changes = 0;
            let shown = (await paintedAndWhole(page))[0];
            for (const ms of c.spells) {
                await page.evaluate((spell) => window.orvenna.runFor(spell), ms);
                const [painted, whole] = await paintedAndWhole(page);
                assert.equal(painted === whole, true, `${ms} ms later the canvas differs from the board painted whole`);
                changes += painted !== shown ? 1 : 0;
                shown = painted;
            }
            // Else the case would check nothing.
            assert.ok(changes > 0, 'the board never changed');
        });
    }
});
