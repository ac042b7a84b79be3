// The page: the board's core on the page's clock, painted on a canvas, with
// its buttons, menus and dialogs as DOM elements, and the ride companion
// below. The core takes the address's parameters as the window's options:
// ?clock=07:05&rate=60&train=405&lang=en (and seed=N); ?virtual makes the
// clock stand still between the calls of a test.
import { loadBoard, suspends } from './board-module.js';
import { Companion, setText } from './companion.js';
import { catalogueBytes, loadBoardFont } from './catalogues.js';
import { Dialogs } from './dialogs.js';
import { Menus } from './menus.js';
import { Painter, TextMeasure } from './painter.js';
import { Sound } from './sound.js';
import { keepSettings, storedSettings } from './storage.js';

let virtual = false;

// The clock the core runs on: the page's own, or one that a test moves.
let virtualMicros = 0;
const ticks = () => (virtual ? virtualMicros : performance.now() * 1000);
let pointer = { x: 0, y: 0 };
document.addEventListener('pointerdown', (event) => (pointer = { x: event.pageX, y: event.pageY }), { capture: true });

const sound = new Sound(new URL('sounds/', location.href));
let menus;
let dialogs;
let ended = false;
const page = {
    ticks,
    measure: new TextMeasure(),
    localMsOfDay: () => {
        const now = new Date();
        return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
    },
    playSound: (name) => sound.play(name),
    messageBox: (text) => dialogs.messageBox(text),
    chooseColour: (custom) => dialogs.chooseColour(custom),
    // Without promise integration a dialog stops the page, timers and all.
    blockingMessageBox: (text) => window.alert(text),
    blockingChooseColour: () => -1,
    popUpMenu: (menu) => queueMicrotask(() => menus.show(menu, null, pointer)),
    endProgram: () => (ended = true),
    keepSettings,
    warn: (text) => console.warn(`orvenna: ${text}`),
};

const board = await loadBoard(new URL('orvenna-board.wasm', location.href), page);
// The languages the core offers; the one to show, and its catalogue.
const languages = board.languages();
const start = board.start(location.search, storedSettings(), navigator.language);
const shown = languages.find((each) => each.language === start.language);
if (shown.catalogue !== null)
    board.giveCatalogue(shown.language, await catalogueBytes(shown.catalogue));
const texts = board.pageWords(shown.language);
document.documentElement.lang = shown.code;
virtual = start.virtual;
// The page and the board are written in the board's font of the language; the
// core lays captions out with it, so it is there before the board opens.
await loadBoardFont(shown.font);
let wakeTimer = null;
let wakeAt = null;  // on the virtual clock, in microseconds

// An address the core refuses, ?help or ?version: what it says instead of the board.
if (start.message !== null) {
    for (const part of ['board-parts', 'language-switch', 'restore-colours'])
        document.getElementById(part).hidden = true;
    document.getElementById('caption').textContent = document.title;
    const said = document.getElementById('no-start');
    const plain = Object.assign(document.createElement('a'), { href: location.pathname, textContent: texts.plainPage });
    said.replaceChildren(...(start.request === 'run' ? [`${texts.badAddress}:\n`] : []), start.message, '\n', plain);
    said.hidden = false;
    document.body.dataset.ready = 'true';
    await new Promise(() => {});  // the page ends here: no board runs
}

const answered = await board.open(shown.language, start.clock, start.rate,
    start.seed ?? crypto.getRandomValues(new Uint32Array(1))[0], start.trace ? 1 : 0,
    Math.floor((Date.now() - new Date().getTimezoneOffset() * 60000) / 86400000));
const design = board.design();
dialogs = new Dialogs(design.form.dialogCaption, texts);
const canvas = document.getElementById('board-canvas');
const painter = new Painter(canvas, design, page.measure);
menus = new Menus(document.getElementById('menu-bar'), document.getElementById('pop-ups'), design,
    (menu) => settle(board.chooseMenu(menu)));

// The three buttons over the canvas, in tab order.
const buttons = design.buttons.map((b, index) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = b.caption;
    if (b.caption !== b.name)
        button.setAttribute('aria-label', b.name);
    if (b.tooltip)
        button.title = b.tooltip;
    button.addEventListener('click', () => settle(board.clickButton(index)));
    document.getElementById('board').append(button);
    return button;
});

function layOut() {
    const frame = document.getElementById('board-frame');
    const scale = Math.min(1, frame.clientWidth / painter.width);
    dpi = painter.resize(scale);
    const boardElement = document.getElementById('board');
    boardElement.style.width = `${painter.width * scale}px`;
    boardElement.style.height = `${painter.height * scale}px`;
    design.buttons.forEach((b, i) => {
        const px = (twips) => `${(twips / design.form.twipsPerPixel) * scale}px`;
        Object.assign(buttons[i].style, { left: px(b.left), top: px(b.top), width: px(b.width), height: px(b.height),
            fontSize: `${12 * scale}px` });
    });
    repaint();
}

let dpi = 96;
function repaint() {
    const state = board.state();
    painter.paint(board.paintList(dpi));
    menus.follow(state.menus);
    // Only a new caption is set: setting the same one would lay the page out again.
    if (document.title !== state.caption)
        document.title = state.caption;
    setText(document.getElementById('caption'), state.caption);
    narrate();
    companion.refresh();
}

// Each new text of the status board, once, into the live region while the rider has it read out.
const narrated = { ride: 0, count: 0 };
function narrate() {
    const { ride, texts } = board.narrations(narrated.count);
    if (ride !== narrated.ride) {
        Object.assign(narrated, { ride, count: 0 });
        return narrate();
    }
    const live = document.getElementById('narration');
    for (const [, text] of companion.announcing ? texts : []) {
        // An addition to the live region is read out; the oldest few go.
        const said = document.createElement('p');
        said.textContent = text;
        live.append(said);
        while (live.childElementCount > 3)
            live.firstElementChild.remove();
    }
    narrated.count += texts.length;
}

// Follows an answer of the core: repaints what changed and arms the wake-up.
// A run on the virtual clock paints once it stops.
let painting = true;
async function settle(call) {
    const answer = await call;
    if (answer.changed.length > 0 && painting)
        repaint();
    clearTimeout(wakeTimer);
    wakeTimer = null;
    wakeAt = null;
    if (answer.ended) {
        ended = true;
        document.getElementById('window').inert = true;
        return answer;
    }
    if (answer.wake !== null) {
        if (virtual)
            wakeAt = ticks() + answer.wake * 1000;
        else
            wakeTimer = setTimeout(() => settle(board.wake()), answer.wake);
    }
    return answer;
}

// Twips of the board under a pointer event.
const twipsAt = (event) => {
    const r = canvas.getBoundingClientRect();
    const perPixel = design.form.twipsPerPixel / painter.scale;
    return [(event.clientX - r.left) * perPixel, (event.clientY - r.top) * perPixel];
};
canvas.addEventListener('click', (event) => settle(board.clickAt(...twipsAt(event))));
canvas.addEventListener('pointermove', (event) => {
    const label = board.labelAt(...twipsAt(event));
    const tip = label >= 0 ? design.labels[label].tooltip : '';
    if (canvas.title !== tip)
        canvas.title = tip;
});
canvas.setAttribute('aria-label', texts.board);
const companion = new Companion(document.getElementById('companion'), board,
    (command) => settle(board.chooseMenu(command)), texts);
setInterval(() => companion.refresh(), 100);  // countdowns in seconds at any rate the eye follows

// The language switch: kept by the core with the other settings, shown from the next load on.
const choice = document.getElementById('language');
// Each language named in itself, and marked so, as a screen reader should say it.
choice.replaceChildren(...languages.map((each) => Object.assign(new Option(each.name, each.code), { lang: each.code })));
choice.value = shown.code;
document.getElementById('language-label').textContent = companion.words.languageMenu;
choice.addEventListener('change', () => {
    board.chooseLanguage(languages.find((each) => each.code === choice.value).language);
    const next = new URL(location.href);
    next.searchParams.set('lang', choice.value);
    location.assign(next);
});
const restore = document.getElementById('restore-colours');
restore.textContent = companion.words.restoreColours;
restore.addEventListener('click', () => settle(board.restoreColours()));

new ResizeObserver(layOut).observe(document.getElementById('board-frame'));
window.addEventListener('resize', layOut);
layOut();
await settle(Promise.resolve(answered));
if (start.train >= 0)
    await settle(board.chooseMenu(start.train));

if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js');

// What a test drives and reads.
window.orvenna = {
    suspends,
    pending: () => board.pending(),
    takeTrace: () => board.takeTrace(),
    ended: () => ended,
    // On the virtual clock: runs to `ms` later, waking the core whenever it asked to be.
    async runFor(ms) {
        const end = ticks() + ms * 1000;
        painting = false;
        while (wakeAt !== null && wakeAt <= end && !ended) {
            virtualMicros = wakeAt;
            await settle(board.wake());
        }
        virtualMicros = end;
        painting = true;
        repaint();
    },
    state: () => board.state(),
    companion: () => board.companion(),
    design: () => design,
    languages: () => languages,
    // The texts of the status board on the present ride, oldest first.
    narrations: () => board.narrations(0).texts.map(([, text]) => text),
    advance(ms) {
        virtualMicros += ms * 1000;
    },
    wake: () => settle(board.wake()),
};
document.body.dataset.ready = 'true';
