// The ride companion below the board, in both languages: the trains to choose
// from and the next to leave, a train chosen from it by the keyboard, where the
// train is with its countdown and timetable, and the reminders. The expected
// texts and times are the timetables' and the catalogue's, written out here.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openBrowser } from './browser.mjs';

let browser;
before(async () => {
    browser = await openBrowser({ width: 748, height: 900 });
    // Notifications, as the page's tests see them: granted unless the address
    // ends in #denied; each one made is kept in window.notified.
    await browser.context.addInitScript(() => {
        window.notified = [];
        window.Notification = class {
            static permission = location.hash === '#denied' ? 'denied' : 'granted';
            static requestPermission = async () => window.Notification.permission;
            constructor(title, options) {
                window.notified.push({ title, body: options.body });
            }
        };
    });
});
after(() => browser.close());

// With nothing kept from an earlier test, and loaded afresh: an address that
// differs only in its #fragment would not load again.
async function openAt(query) {
    const blank = await browser.open('?version');
    await blank.evaluate(() => localStorage.clear());
    return browser.open(query);
}
const texts = (page, selector) => page.locator(selector).evaluateAll((nodes) => nodes.map((n) => n.textContent));
const rowsOf = (page, table) => page.locator(`${table} tbody tr`).evaluateAll((rows) => rows.map(
    (row) => Array.from(row.cells, (cell) => cell.textContent)));
const shown = (page, selector) => page.locator(selector).evaluate((e) => (e.closest('[hidden]') ? null : e.textContent));

const kTrains = {
    ja: [
        ['こだま405号新大阪行き', '東京 → 新大阪', '7:10', '11:20'],
        ['こだま413号新大阪行き', '東京 → 新大阪', '10:10', '14:20'],
        ['こだま414号東京行き', '新大阪 → 東京', '12:00', '16:10'],
        ['こだま425号新大阪行き', '東京 → 新大阪', '15:10', '19:20'],
        ['こだま435号新大阪行き', '東京 → 新大阪', '19:07', '23:26'],
    ],
    en: [
        ['Kodama 405 for Shin-Osaka', 'Tokyo → Shin-Osaka', '7:10', '11:20'],
        ['Kodama 413 for Shin-Osaka', 'Tokyo → Shin-Osaka', '10:10', '14:20'],
        ['Kodama 414 for Tokyo', 'Shin-Osaka → Tokyo', '12:00', '16:10'],
        ['Kodama 425 for Shin-Osaka', 'Tokyo → Shin-Osaka', '15:10', '19:20'],
        ['Kodama 435 for Shin-Osaka', 'Tokyo → Shin-Osaka', '19:07', '23:26'],
    ],
};
const kToday = { ja: ['乗車できます', '本日は終了'], en: ['Available', 'Finished for today'] };

test('before a train is chosen, the trains to choose from and the next to leave', async (t) => {
    const cases = [
        { lang: 'ja', clock: '07:05', over: [], next: 0, says: '次に発車するのは こだま405号新大阪行き　東京 7:10発　あと 5分0秒' },
        { lang: 'en', clock: '07:05', over: [], next: 0, says: 'Next departure: Kodama 405 for Shin-Osaka, from Tokyo at 7:10 (in 5 min 0 s)' },
        // 405 can be chosen up to 11:22; 413 is on its way, 414 leaves next.
        { lang: 'ja', clock: '11:30', over: [0], next: 2, says: '次に発車するのは こだま414号東京行き　新大阪 12:00発　あと 30分0秒' },
        { lang: 'en', clock: '11:30', over: [0], next: 2, says: 'Next departure: Kodama 414 for Tokyo, from Shin-Osaka at 12:00 (in 30 min 0 s)' },
    ];
    for (const c of cases) {
        await t.test(`${c.lang} at ${c.clock}`, async () => {
            const page = await openAt(`?virtual&clock=${c.clock}&lang=${c.lang}`);
            assert.equal(await shown(page, '#ride-train'), null);
            const expected = kTrains[c.lang].map((row, i) => [...row, kToday[c.lang][c.over.includes(i) ? 1 : 0],
                c.lang === 'ja' ? 'この列車に乗る' : 'Ride this train']);
            assert.deepEqual(await rowsOf(page, '#trains'), expected);
            assert.deepEqual(await page.locator('#trains tbody tr').evaluateAll(
                (rows) => rows.map((row) => row.classList.contains('next'))), expected.map((_, i) => i === c.next));
            assert.equal(await shown(page, '#next-ride'), c.says);
        });
    }
    assert.deepEqual(browser.errors, []);
});

test('a train chosen from the companion with the keyboard starts its ride there and on the board', async () => {
    const page = await openAt('?virtual&clock=07:05&lang=ja');
    // From the board's last button, the next stop of the Tab key is the first train's choice.
    await page.locator('#board button').last().focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')),
        'この列車に乗る: こだま405号新大阪行き');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.orvenna.state().labels.some((l) => l.visible && l.caption === 'こだま405号新大阪行き'));
    await page.waitForFunction(() => !document.getElementById('ride').hidden);
    assert.equal(await shown(page, '#ride-train'), 'こだま405号新大阪行き');
    assert.equal(await shown(page, '#train-choice'), null);
    assert.deepEqual(await texts(page, '#timetable thead th'), ['駅', '着', '発']);
    assert.deepEqual(await rowsOf(page, '#timetable'), [
        ['東京', '—', '7:10'], ['新横浜', '7:26', '7:27'], ['小田原', '7:50', '7:51'], ['熱海', '8:00', '8:01'],
        ['三島', '8:11', '8:12'], ['新富士', '8:24', '8:25'], ['静岡', '8:38', '8:39'], ['掛川', '9:00', '9:01'],
        ['浜松', '9:12', '9:13'], ['豊橋', '9:33', '9:34'], ['三河安城', '9:51', '9:52'], ['名古屋', '10:04', '10:06'],
        ['岐阜羽島', '10:19', '10:20'], ['米原', '10:36', '10:39'], ['京都', '11:02', '11:04'], ['新大阪', '11:20', '—'],
    ]);
    assert.deepEqual(browser.errors, []);
});

test('where the train is, its countdown and its stop in the timetable', async (t) => {
    const cases = [
        { clock: '07:05', current: 0,
            ja: ['東京で発車待ち　7:10発', '発車まで 5分0秒'], en: ['Waiting at Tokyo, departs 7:10', 'Departs in 5 min 0 s'] },
        { clock: '07:15', current: 1,
            ja: ['東京と新横浜の間', '新横浜到着まで 11分0秒'], en: ['Between Tokyo and Shin-Yokohama', 'Shin-Yokohama in 11 min 0 s'] },
        { clock: '07:26:30', current: 1,
            ja: ['新横浜に停車中', '発車まで 30秒'], en: ['Standing at Shin-Yokohama', 'Departs in 30 s'] },
        { clock: '10:05', current: 11,
            ja: ['名古屋に停車中', '発車まで 1分0秒'], en: ['Standing at Nagoya', 'Departs in 1 min 0 s'] },
        { clock: '11:20:30', current: 15, ja: ['終点 新大阪に到着しました', null], en: ['Arrived at Shin-Osaka', null] },
        // Chosen after its last minute, the train does not run today.
        { clock: '11:30', current: null, ja: ['本日の運転は終了しました', null], en: ['Service over for today', null] },
    ];
    for (const c of cases) {
        for (const lang of ['ja', 'en']) {
            await t.test(`${lang} at ${c.clock}`, async () => {
                const page = await openAt(`?virtual&clock=${c.clock}&train=405&lang=${lang}`);
                const [where, countdown] = c[lang];
                assert.equal(await shown(page, '#ride-where'), where);
                assert.equal(await shown(page, '#ride-countdown'), countdown);
                const marked = await page.locator('#timetable tbody tr').evaluateAll((rows) => rows.flatMap(
                    (row, i) => (row.getAttribute('aria-current') === 'location' ? [i] : [])));
                assert.deepEqual(marked, c.current === null ? [] : [c.current]);
            });
        }
    }
    // The countdown follows the clock: a minute and a half later.
    const page = await openAt('?virtual&clock=07:05&train=405&lang=en');
    await page.evaluate(() => window.orvenna.runFor(90000));
    assert.equal(await shown(page, '#ride-countdown'), 'Departs in 3 min 30 s');
    assert.deepEqual(browser.errors, []);
});

test('reminders come once each, the chosen minutes before the departure and the arrival at the station picked', async () => {
    const page = await openAt('?virtual&clock=07:05&train=405&lang=ja');
    assert.equal(await shown(page, '#reminder-station'), '到着を知らせる駅：新大阪（時刻表で選べます）');
    await page.locator('#reminder-minutes').fill('3');
    await page.locator('#remind-me').check();
    const notified = () => page.evaluate(() => window.notified);
    await page.evaluate(() => window.orvenna.runFor(60000));  // 07:06: not yet three minutes before
    assert.deepEqual(await notified(), []);
    await page.evaluate(() => window.orvenna.runFor(90000));  // 07:07:30
    let said = await notified();
    assert.equal(said.length, 1);
    assert.equal(said[0].title, 'こだま405号新大阪行き');
    assert.match(said[0].body, /^東京 7:10発　発車まで 2分\d+秒$/);
    await page.evaluate(() => window.orvenna.runFor(120000));  // 07:09:30
    assert.equal((await notified()).length, 1);

    // Shin-Yokohama picked in the timetable, by the keyboard: due from 7:23.
    await page.locator('#timetable tbody tr').nth(1).getByRole('button').focus();
    await page.keyboard.press('Enter');
    assert.equal(await shown(page, '#reminder-station'), '到着を知らせる駅：新横浜（時刻表で選べます）');
    assert.equal(await page.locator('#timetable tbody tr').nth(1).getByRole('button').getAttribute('aria-pressed'), 'true');
    await page.evaluate(() => window.orvenna.runFor(13 * 60000));  // 07:22:30
    assert.equal((await notified()).length, 1);
    await page.evaluate(() => window.orvenna.runFor(60000));  // 07:23:30
    said = await notified();
    assert.equal(said.length, 2);
    assert.equal(said[1].title, 'こだま405号新大阪行き');
    assert.match(said[1].body, /^新横浜 7:26着　到着まで 2分\d+秒$/);
    assert.equal(await shown(page, '#reminders-unavailable'), null);
    assert.deepEqual(browser.errors, []);
});

test('where notifications are refused, the companion says that reminders cannot come', async (t) => {
    const cases = [
        { lang: 'ja', says: 'このページには通知が許可されていないため、お知らせは届きません' },
        { lang: 'en', says: 'Reminders cannot come: the browser does not let this page show notifications' },
    ];
    for (const c of cases) {
        await t.test(c.lang, async () => {
            const page = await openAt(`?virtual&clock=07:05&train=405&lang=${c.lang}#denied`);
            assert.equal(await shown(page, '#reminders-unavailable'), null);
            await page.locator('#remind-me').check();
            await page.waitForFunction(() => !document.getElementById('reminders-unavailable').hidden);
            assert.equal(await shown(page, '#reminders-unavailable'), c.says);
        });
    }
    assert.deepEqual(browser.errors, []);
});

test('the log holds what the board said on this ride and the one before, newest first', async () => {
    const page = await openAt('?virtual&clock=07:20:30&train=405&lang=ja');
    await page.evaluate(() => window.orvenna.runFor(3 * 60000));  // 07:23:30
    assert.equal(await shown(page, '#log-heading'), '案内の記録（新しい順、今回と前回の乗車）');
    const rides = () => page.locator('#narration-log section').evaluateAll((sections) => sections.map((s) => ({
        heading: s.querySelector('h4').textContent, lines: Array.from(s.querySelectorAll('li'), (li) => li.textContent) })));
    let log = await rides();
    assert.equal(log.length, 1);
    assert.match(log[0].heading, /^\d{4}-\d\d-\d\d　こだま405号新大阪行き　東京から新大阪まで$/);
    assert.deepEqual(log[0].lines.slice(0, 3), [
        '07:23:00 まもなく 新横浜です。到着予定 7:26',
        '07:22:00 次は 新横浜です。到着予定 7:26',
        '07:21:00 左手は、臨海工業地帯です。',
    ]);
    assert.match(log[0].lines[3], /^07:20:3\d このあたりは、川崎です。大工場が、並んでいます。$/);
    const before = log[0];

    // Train 413 chosen from the menu bar: a new ride above the one before.
    await page.click('#menu-bar > button[data-menu="0"]');
    await page.click('.menu [role=menuitem][data-menu="3"]');
    await page.waitForFunction(() => document.querySelectorAll('#narration-log section').length === 2);
    log = await rides();
    assert.match(log[0].heading, /^\d{4}-\d\d-\d\d　こだま413号新大阪行き　東京から新大阪まで$/);
    assert.deepEqual(log[1], before);
    assert.deepEqual(browser.errors, []);
});

test('the narration is read out (the live region) until the rider turns it off', async () => {
    const page = await openAt('?virtual&clock=07:20:30&train=405&lang=en');
    const said = () => page.locator('#narration p').evaluateAll((all) => all.map((p) => p.textContent));
    const logged = () => page.locator('#narration-log li').count();
    assert.equal(await page.locator('#announce-narration').isChecked(), true);
    assert.equal(await page.getByLabel('Announce the narration').count(), 1);
    await page.evaluate(() => window.orvenna.runFor(60000));  // 07:21:30
    assert.equal((await said()).at(-1), 'On the left is the waterfront industrial zone.');
    const before = [await said(), await logged()];
    await page.locator('#announce-narration').uncheck();
    await page.evaluate(() => window.orvenna.runFor(60000));  // 07:22:30: a new text, logged and not read out
    assert.equal(await logged(), before[1] + 1);
    assert.deepEqual(await said(), before[0]);
    await page.locator('#announce-narration').check();
    await page.evaluate(() => window.orvenna.runFor(60000));  // 07:23:30
    assert.equal((await said()).at(-1), 'Arriving shortly at Shin-Yokohama, due at 7:26.');
    assert.deepEqual(browser.errors, []);
});
