// The rider's settings kept in the browser's storage between visits, as the
// windows keep them in their settings file: the colours chosen, the dialog's
// custom colours, the language and the reminders; and the design's colours
// back on request.
import assert from 'node:assert/strict';
import { after, before, beforeEach, test } from 'node:test';
import { openBrowser } from './browser.mjs';

const kColours = 19;
const kExpressColour = 26;  // body2mnu: the express's body on the route map
let browser;
before(async () => (browser = await openBrowser()));
after(() => browser.close());
// Each test starts with nothing kept.
beforeEach(async () => {
    const page = await browser.open('?virtual&clock=07:05&lang=en');
    await page.evaluate(() => localStorage.clear());
});

const stored = (page) => page.evaluate(() => localStorage.getItem('orvenna.settings'));
const backs = async (page) => (await page.evaluate(() => window.orvenna.state().labels)).map((l) => l.back);

async function openColourDialog(page) {
    await page.click(`#menu-bar > button[data-menu="${kColours}"]`);
    await page.click(`.menu [role=menuitem][data-menu="${kExpressColour}"]`);
    await page.locator('#colour-dialog').waitFor({ state: 'visible' });
}
async function closeColourDialog(page, button) {
    await page.locator('#colour-dialog').getByRole('button', { name: button, exact: true }).click();
    await page.waitForFunction(() => window.orvenna.pending() === 0);
}

test('a colour chosen comes back on the next visit, and the design colours on request', async () => {
    let page = await browser.open('?virtual&clock=07:05&train=405&lang=en');
    await openColourDialog(page);
    await page.locator('#colour-value').fill('#123456');
    await closeColourDialog(page, 'OK');
    // Kept as the settings file keeps it, blue byte first.
    assert.match(await stored(page), /^colour\.nozomi_body = 0x563412$/m);
    page = await browser.open('?virtual&clock=07:05&lang=en');
    assert.ok((await backs(page)).includes('0x563412'));

    await page.getByRole('button', { name: "Restore the design's colours" }).click();
    await page.waitForFunction(() => window.orvenna.pending() === 0);
    assert.ok(!(await backs(page)).includes('0x563412'));
    assert.doesNotMatch(await stored(page), /^colour\./m);
    page = await browser.open('?virtual&clock=07:05&lang=en');
    assert.ok(!(await backs(page)).includes('0x563412'));
    assert.deepEqual(browser.errors, []);
});

test('a cancelled dialog keeps no colour', async () => {
    const page = await browser.open('?virtual&clock=07:05&train=405&lang=en');
    await openColourDialog(page);
    await page.locator('#colour-value').fill('#123456');
    await closeColourDialog(page, 'Cancel');
    assert.ok(!(await backs(page)).includes('0x563412'));
    assert.equal(await stored(page), null);
});

test('custom colours added in the dialog are offered again on the next visit', async () => {
    let page = await browser.open('?virtual&clock=07:05&lang=en');
    await openColourDialog(page);
    const swatches = page.locator('#custom-colours button');
    // The design's sixteen: the classic palette.
    assert.deepEqual(await swatches.evaluateAll((all) => all.map((b) => b.getAttribute('aria-label'))), [
        '#000000', '#000080', '#008000', '#008080', '#800000', '#800080', '#808000', '#c0c0c0',
        '#808080', '#0000ff', '#00ff00', '#00ffff', '#ff0000', '#ff00ff', '#ffff00', '#ffffff']);
    await swatches.nth(3).click();
    await page.locator('#colour-value').fill('#abcdef');
    await page.getByRole('button', { name: 'Add to custom colours' }).click();
    // The next one in turn takes the next colour added.
    await page.locator('#colour-value').fill('#102030');
    await page.getByRole('button', { name: 'Add to custom colours' }).click();
    assert.equal(await swatches.nth(3).getAttribute('aria-label'), '#abcdef');
    assert.equal(await swatches.nth(4).getAttribute('aria-label'), '#102030');
    await closeColourDialog(page, 'Cancel');
    assert.match(await stored(page), /^custom_colours = 0x000000,0x800000,0x008000,0xEFCDAB,0x302010,0x800080,/m);

    page = await browser.open('?virtual&clock=07:05&lang=en');
    await openColourDialog(page);
    assert.equal(await swatches.nth(3).getAttribute('aria-label'), '#abcdef');
    assert.equal(await swatches.nth(4).getAttribute('aria-label'), '#102030');
    await closeColourDialog(page, 'Cancel');
    assert.deepEqual(browser.errors, []);
});

test('the language chosen is the one the page opens in without lang', async () => {
    let page = await browser.open('?virtual&clock=07:05&lang=ja');
    await Promise.all([page.waitForURL(/lang=en/), page.locator('#language').selectOption('en')]);
    await page.waitForSelector('body[data-ready=true]');
    assert.match(await stored(page), /^language = en$/m);
    page = await browser.open('?virtual&clock=07:05');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.locator('#language').inputValue(), 'en');
    // The address still wins over what was kept.
    page = await browser.open('?virtual&clock=07:05&lang=ja');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    assert.deepEqual(browser.errors, []);
});

test('the reminders are kept on or off with their minutes, and the reading out', async () => {
    let page = await browser.open('?virtual&clock=07:05&train=405&lang=en');
    assert.equal(await page.locator('#remind-me').isChecked(), false);
    assert.equal(await page.locator('#reminder-minutes').inputValue(), '5');
    await page.locator('#reminder-minutes').fill('12');
    await page.locator('#remind-me').check();
    assert.match(await stored(page), /^reminders = true$/m);
    assert.match(await stored(page), /^reminder_minutes = 12$/m);
    page = await browser.open('?virtual&clock=07:05&train=405&lang=en');
    assert.equal(await page.locator('#remind-me').isChecked(), true);
    assert.equal(await page.locator('#reminder-minutes').inputValue(), '12');
    await page.locator('#remind-me').uncheck();
    assert.match(await stored(page), /^reminders = false$/m);
    assert.doesNotMatch(await stored(page), /^announce_narration/m);
    await page.locator('#announce-narration').uncheck();
    assert.match(await stored(page), /^announce_narration = false$/m);
    page = await browser.open('?virtual&clock=07:05&train=405&lang=en');
    assert.equal(await page.locator('#announce-narration').isChecked(), false);
    assert.deepEqual(browser.errors, []);
});

test('settings kept in a form this program does not write give the design settings', async () => {
    let page = await browser.open('?virtual&clock=07:05&lang=en');
    await page.evaluate(() => localStorage.setItem('orvenna.settings', 'not a settings line\n'));
    const warned = [];
    page.on('console', (message) => warned.push(message.text()));
    page = await browser.open('?virtual&clock=07:05');
    // The browser's language, as the tests start it: en-US asks for English.
    assert.equal(await page.evaluate(() => navigator.language), 'en-US');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.ok(warned.some((w) => w.includes('no settings of this program')), warned.join('\n'));
    assert.deepEqual(browser.errors, []);
});
