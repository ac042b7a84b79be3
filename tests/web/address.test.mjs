// The page's address read by the core as the window's options: good values
// start the board as asked, and a bad value is said with the core's message
// instead of a board that runs on something else.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser } from './browser.mjs';

let browser;
before(async () => (browser = await openBrowser()));
after(() => browser.close());

const clockShown = (page) => page.evaluate(() => window.orvenna.state().labels
    .map((l) => (l.visible ? l.caption : '')).find((c) => /^\d\d:\d\d:\d\d$/.test(c)));

test('the clock, the rate, the train and the language given start the board so', async () => {
    const page = await browser.open('?virtual&clock=07:05&rate=60&train=405&lang=en');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.locator('#language').inputValue(), 'en');
    assert.ok(await page.evaluate(() => window.orvenna.state().labels.some(
        (l) => l.visible && l.caption === 'Kodama 405 Shin-Osaka')));
    const seconds = (text) => text.split(':').reduce((total, part) => total * 60 + Number(part), 0);
    const before = await clockShown(page);
    assert.match(before, /^07:05:/);
    // One second of the page's clock is a minute of the board's at sixty times the speed.
    await page.evaluate(() => window.orvenna.runFor(1000));
    assert.equal(seconds(await clockShown(page)) - seconds(before), 60);
    assert.equal(await page.locator('#no-start').isHidden(), true);
    assert.deepEqual(browser.errors, []);
});

test("a bad value is said with the core's message, and no board runs", async (t) => {
    const cases = [
        { query: '?rate=fast', says: "--rate takes a whole number from 1 to 600, not 'fast'" },
        { query: '?clock=07:05&rate=601', says: "--rate takes a whole number from 1 to 600, not '601'" },
        { query: '?clock=25:00', says: "--clock takes a time HH:MM or HH:MM:SS from 00:00 to 23:59:59, not '25:00'" },
        { query: '?train=406&lang=en', says: "--train takes 405, 413, 414, 425 or 435, not '406'" },
        { query: '?lang=fr', says: "--lang takes ja, en, zh-Hans, zh-Hant or ko, not 'fr'" },
        { query: '?colour=red', says: "unknown argument '--colour=red'" },
    ];
    for (const c of cases) {
        await t.test(c.query, async () => {
            const page = await browser.open(c.query);
            const said = page.locator('#no-start');
            assert.equal(await said.getAttribute('role'), 'alert');
            assert.ok(await said.isVisible());
            const text = await said.textContent();
            assert.ok(text.includes(c.says), text);
            for (const part of ['#board-parts', '#language-switch', '#restore-colours'])
                assert.ok(await page.locator(part).isHidden(), part);
            assert.equal(await page.evaluate(() => window.orvenna), undefined);
            // The way back: the page without parameters.
            const plain = said.getByRole('link');
            assert.equal(new URL(await plain.evaluate((a) => a.href)).search, '');
        });
    }
    assert.deepEqual(browser.errors, []);
});

test('help and version are shown in place of the board', async () => {
    let page = await browser.open('?help');
    const help = await page.locator('#no-start').textContent();
    for (const line of ['--clock HH:MM[:SS]', '--rate N', '--train 405|413|414|425|435', '--lang ja|en|zh-Hans|zh-Hant|ko'])
        assert.ok(help.includes(line), line);
    page = await browser.open('?version');
    assert.match(await page.locator('#no-start').textContent(), /^orvenna \d+\.\d+/);
    assert.deepEqual(browser.errors, []);
});
