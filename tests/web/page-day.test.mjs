// The page's own run of a whole day of each train on a virtual clock gives the
// simulator's trace byte for byte: the same core, driven by the page's wake-ups.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, test } from 'node:test';
import { openBrowser } from './browser.mjs';
import { simulatorDigest } from './simulator-digest.mjs';

const kHourMs = 60 * 60 * 1000;
let browser;
before(async () => (browser = await openBrowser()));
after(() => browser.close());

for (const train of ['405', '413', '414', '425', '435']) {
    test(`a whole day of train ${train}`, async () => {
        const page = await browser.open(`?virtual&trace&clock=00:00&train=${train}&seed=1&lang=ja`);
        const digest = createHash('sha256');
        // An hour at a time, so that no answer is larger than a few megabytes.
        for (let hour = 0; hour < 24; ++hour)
            digest.update(await page.evaluate(async (ms) => {
                await window.orvenna.runFor(ms);
                return window.orvenna.takeTrace();
            }, kHourMs));
        assert.equal(await page.evaluate(() => window.orvenna.pending()), 0);
        assert.equal(digest.digest('hex'), await simulatorDigest(
            ['--start', '00:00:00', '--for', '1d', '--train', train, '--seed', '1']));
        assert.deepEqual(browser.errors, []);
    });
}
