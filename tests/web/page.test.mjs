// The live page in headless chromium, as a rider uses it: the menus, the
// dialogs, the languages and a visit without a network.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser } from './browser.mjs';

// Kana and kanji; the board's symbols (【】・／＼●) are no text of a language.
const kJapanese = /[\u3040-\u30fa\u30fc-\u30ff\u3400-\u9fff]/;
const kTrain405 = 1;  // the menu command of train 405, after its top menu (0)
const kErrands = 16;
const kTelephone = 17;

let browser;
before(async () => (browser = await openBrowser()));
after(() => browser.close());

const captions = (page) => page.evaluate(() => window.orvenna.state().labels.map((l) => (l.visible ? l.caption : '')));
// The board's clock, once it shows the time.
async function clockShown(page) {
    await page.waitForFunction(() => window.orvenna.state().labels.some((l) => l.visible && /^\d\d:\d\d:\d\d$/.test(l.caption)));
    return (await captions(page)).find((c) => /^\d\d:\d\d:\d\d$/.test(c));
}

async function chooseFromMenuBar(page, top, command) {
    await page.click(`#menu-bar > button[data-menu="${top}"]`);
    await page.click(`.menu [role=menuitem][data-menu="${command}"]`);
}

test('a train chosen from the menu bar at 07:05 starts its journey', async () => {
    const page = await browser.open('?clock=07:05&lang=ja');
    assert.ok(!(await captions(page)).includes('こだま405号新大阪行き'));
    await chooseFromMenuBar(page, 0, kTrain405);
    await page.waitForFunction(
        () => window.orvenna.state().labels.some((l) => l.visible && l.caption === 'こだま405号新大阪行き'));
    assert.ok((await captions(page)).includes('7:10発---11:20着予定'));
    assert.match(await clockShown(page), /^07:0[56]:\d\d$/);
    assert.deepEqual(browser.errors, []);
});

test("the telephone's message box opens and closes while the clock goes on", async () => {
    const page = await browser.open('?clock=07:05&rate=60&train=405&lang=ja');
    await chooseFromMenuBar(page, kErrands, kTelephone);
    const box = page.locator('#message-box');
    await box.waitFor({ state: 'visible' });
    assert.equal(await page.locator('#message-box-caption').textContent(), '3.41');
    assert.match(await page.locator('#message-box-text').textContent(), /^(もしもし　あなた　気をつけてね　じゃー|話し中)$/);
    assert.equal(await page.evaluate(() => window.orvenna.pending()), 1);
    const before = await clockShown(page);
    await page.waitForFunction((shown) => window.orvenna.state().labels.some(
        (l) => l.visible && /^\d\d:\d\d:\d\d$/.test(l.caption) && l.caption !== shown), before);
    await box.getByRole('button', { name: 'OK' }).click();
    await box.waitFor({ state: 'hidden' });
    await page.waitForFunction(() => window.orvenna.pending() === 0);
    assert.deepEqual(browser.errors, []);
});

test('with lang=en no Japanese is shown', async (t) => {
    for (const query of ['?clock=07:05&lang=en', '?clock=07:05&lang=en&train=405', '?clock=10:30&lang=en&train=435']) {
        await t.test(query, async () => {
            const page = await browser.open(query);
            // The language switch names each language in itself, marked with its code.
            const others = await page.$$eval('#language option', (options) =>
                options.filter((o) => o.value !== 'en').map((o) => ({ lang: o.lang, value: o.value, name: o.textContent })));
            assert.ok(others.some((o) => o.value === 'ja'));
            let body = await page.evaluate(() => document.body.innerText);
            for (const { lang, value, name } of others) {
                assert.equal(lang, value);
                body = body.replaceAll(name, '');
            }
            const shown = [body, await page.title(),
                ...(await captions(page)),
                ...(await page.evaluate(() => window.orvenna.design().labels.map((l) => `${l.tooltip} ${l.sideways ?? ''}`)))];
            for (const text of shown)
                assert.doesNotMatch(text, kJapanese);
            for (let top = 0; top < 28; ++top) {
                const opener = page.locator(`#menu-bar > button[data-menu="${top}"]`);
                if (await opener.count() === 0 || !(await opener.isVisible()))
                    continue;
                await opener.click();
                assert.doesNotMatch(await page.locator('.menu').innerText(), kJapanese);
                await page.keyboard.press('Escape');
            }
        });
    }
});

test('after one visit the page opens with the network cut', async () => {
    const page = await browser.open('?clock=07:05&train=405');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(async () => (await (await caches.open('orvenna-web')).keys()).length >= 15);
    await browser.context.setOffline(true);
    try {
        await page.reload();
        await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
        assert.match(await clockShown(page), /^07:0[56]:\d\d$/);
        // The board is painted: its background is no longer the empty canvas's.
        const painted = await page.evaluate(() => {
            const canvas = document.getElementById('board-canvas');
            const pixel = canvas.getContext('2d').getImageData(2, canvas.height - 2, 1, 1).data;
            return pixel[3] === 255;
        });
        assert.ok(painted);
    } finally {
        await browser.context.setOffline(false);
    }
});

test('the live region receives each text of the status board once', async () => {
    const page = await browser.open('?clock=07:08&rate=60&train=405&lang=ja');
    await page.evaluate(() => {
        window.said = [];
        new MutationObserver((changes) => {
            for (const change of changes)
                for (const node of change.addedNodes)
                    window.said.push(node.textContent);
        }).observe(document.getElementById('narration'), { childList: true });
    });
    // At sixty times the speed the train leaves at 7:10 within a few seconds.
    await page.waitForFunction(() => window.said.length >= 2, null, { timeout: 60000 });
    const [said, log] = await page.evaluate(() => [window.said, window.orvenna.narrations()]);
    const spoken = log.slice(log.length - said.length);
    assert.deepEqual(said, spoken);
    assert.equal(new Set(said.map((text, i) => `${i}:${text}`)).size, said.length);
    assert.equal(await page.locator('#narration').getAttribute('role'), 'status');
});

test('a colour chosen in the colour dialog colours the board, the clock going on meanwhile', async () => {
    const kColours = 19;
    const kBoardColour = 26;  // bodymnu, under the colours' menu
    const page = await browser.open('?clock=07:05&rate=60&train=405&lang=en');
    const before = await clockShown(page);
    await chooseFromMenuBar(page, kColours, kBoardColour);
    const dialog = page.locator('#colour-dialog');
    await dialog.waitFor({ state: 'visible' });
    assert.equal(await page.locator('#custom-colours button').count(), 16);
    await page.waitForFunction((shown) => window.orvenna.state().labels.some(
        (l) => l.visible && /^\d\d:\d\d:\d\d$/.test(l.caption) && l.caption !== shown), before);
    const backs = async () => (await page.evaluate(() => window.orvenna.state().labels)).map((l) => l.back);
    assert.ok(!(await backs()).includes('0x563412'));
    await page.locator('#colour-value').fill('#123456');
    await dialog.getByRole('button', { name: 'OK' }).click();
    await page.waitForFunction(() => window.orvenna.pending() === 0);
    // The colour is kept blue byte first.
    assert.ok((await backs()).includes('0x563412'));
});

test("the keyboard reaches the menus and then the board's buttons in their tab order", async () => {
    const page = await browser.open('?clock=07:05&lang=en');
    const focused = () => page.evaluate(() => {
        const e = document.activeElement;
        return { bar: e.parentElement?.id === 'menu-bar', board: e.parentElement?.id === 'board',
            name: e.getAttribute('aria-label') ?? e.textContent };
    });
    const names = (await page.evaluate(() => window.orvenna.design().buttons)).map((b) => b.name);
    const reached = [];
    for (let i = 0; i < 30 && reached.filter((f) => f.board).length < names.length; ++i) {
        await page.keyboard.press('Tab');
        reached.push(await focused());
    }
    const firstButton = reached.findIndex((f) => f.board);
    assert.ok(reached.slice(0, firstButton).some((f) => f.bar));
    assert.deepEqual(reached.slice(firstButton).map((f) => f.name), names);
    // Enter on a menu of the bar opens it; Escape closes it again.
    await page.locator('#menu-bar > button').first().focus();
    await page.keyboard.press('Enter');
    await page.locator('.menu [role=menuitem]').first().waitFor();
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('.menu').count(), 0);
});
