// The page in each language the core offers: every catalogue of po/ fetched as
// its own file for the language shown, and kept for a visit without a network.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { openBrowser, webFolder } from './browser.mjs';

// The code each catalogue's language has in the page's address, by hand.
const kCodes = { en: 'en', ko: 'ko', zh_Hans: 'zh-Hans', zh_Hant: 'zh-Hant' };
const kHeader = 'こだま405号新大阪行き';  // the header of train 405, as the texts are written

const poFolder = new URL('../../po/', import.meta.url);
const catalogues = readdirSync(fileURLToPath(poFolder)).filter((f) => f.endsWith('.po')).map((f) => f.slice(0, -3));

// The header's translation in a catalogue: its entry without a context.
function header(catalogue) {
    const text = readFileSync(new URL(`${catalogue}.po`, poFolder), 'utf8');
    const entry = new RegExp(`(?<!msgctxt "[^"]*"\\n)msgid "${kHeader}"\\nmsgstr "([^"]+)"`).exec(text);
    assert.ok(entry, catalogue);
    return entry[1];
}

// The characters a font has, as fontTools (which cut it) reads its table of characters.
function fontCharacters(file) {
    const codes = JSON.parse(execFileSync('/usr/bin/python3', ['-c',
        'import json, sys; from fontTools.ttLib import TTFont; print(json.dumps(list(TTFont(sys.argv[1]).getBestCmap())))',
        join(webFolder, 'fonts', file)], { encoding: 'utf8' }));
    return new Set(codes.map((code) => String.fromCodePoint(code)));
}

// The characters of a catalogue's translations, but spaces and ASCII.
function translatedCharacters(catalogue) {
    const text = readFileSync(new URL(`${catalogue}.po`, poFolder), 'utf8');
    const strings = text.split('\n\n').flatMap((entry) => entry.split('\nmsgstr ').slice(1)).join('');
    return new Set(Array.from(strings).filter((c) => c > '\x7f' && !/\s/u.test(c)));
}

let browser;
before(async () => (browser = await openBrowser()));
after(() => browser.close());

const headerShown = (page, caption) => page.waitForFunction(
    (c) => window.orvenna.state().labels.some((l) => l.visible && l.caption === c), caption);

test('the language switch offers Japanese and the language of each catalogue, and each is shown', async (t) => {
    const page = await browser.open('?clock=07:05');
    const offered = await page.$$eval('#language option', (options) => options.map((o) => o.value));
    assert.deepEqual(offered.toSorted(), ['ja', ...catalogues.map((c) => kCodes[c])].toSorted());
    assert.equal(offered[0], 'ja');
    for (const [code, caption] of [['ja', kHeader], ...catalogues.map((c) => [kCodes[c], header(c)])]) {
        await t.test(code, async () => {
            const shown = await browser.open(`?clock=07:05&train=405&lang=${code}`);
            await headerShown(shown, caption);
            assert.equal(await shown.evaluate(() => document.documentElement.lang), code);
            assert.equal(await shown.locator('#language').inputValue(), code);
        });
    }
    assert.deepEqual(browser.errors, []);
});

test('after one visit every language opens with the network cut', async () => {
    const page = await browser.open('?clock=07:05&lang=ja');
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The service worker keeps each catalogue as it installs, not only the one shown.
    await page.waitForFunction((names) => Promise.all(names.map(
        (name) => caches.match(`languages/${name}.po.gz`))).then((kept) => kept.every(Boolean)), catalogues);
    await browser.context.setOffline(true);
    try {
        for (const catalogue of catalogues) {
            const shown = await browser.open(`?clock=07:05&train=405&lang=${kCodes[catalogue]}`);
            await headerShown(shown, header(catalogue));
        }
    } finally {
        await browser.context.setOffline(false);
    }
    assert.deepEqual(browser.errors, []);
});

test("each language's board font has every character of its texts", async () => {
    const page = await browser.open('?clock=07:05&lang=ja');
    const languages = await page.evaluate(() => window.orvenna.languages());
    // Japanese: every text that the board and its menus show at the start.
    const japanese = await page.evaluate(() => [...window.orvenna.state().labels.map((l) => l.caption),
        ...window.orvenna.design().buttons.map((b) => b.caption), document.getElementById('menu-bar').innerText].join(''));
    const shownIn = new Map([['ja', new Set(Array.from(japanese).filter((c) => c > '\x7f' && !/\s/u.test(c)))],
        ...catalogues.map((c) => [kCodes[c], translatedCharacters(c)])]);
    assert.deepEqual(languages.map((l) => l.code).toSorted(), [...shownIn.keys()].toSorted());
    for (const { code, font } of languages) {
        const has = fontCharacters(font);
        assert.deepEqual([...shownIn.get(code)].filter((c) => !has.has(c)), [], `${code} in ${font}`);
    }
});
