// The page: the board's core on the page's clock, painted on a canvas, with
// its buttons, menus and dialogs as DOM elements. URL parameters as the
// window's options: ?clock=07:05&rate=60&train=405&lang=en (and seed=N);
// ?virtual makes the clock stand still between the calls of a test.
import { loadBoard, suspends } from './board-module.js';
import { catalogueBytes } from './catalogues.js';
import { Dialogs } from './dialogs.js';
import { Menus } from './menus.js';
import { Painter, TextMeasure } from './painter.js';
import { Sound } from './sound.js';
import { pageTexts } from './page-texts.js';

const params = new URLSearchParams(location.search);

// "HH:MM" or "HH:MM:SS" as milliseconds of the day; -1 for the device's clock.
function startOfClock(text) {
    const match = /^([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d))?$/.exec(text ?? '');
    return match ? ((Number(match[1]) * 60 + Number(match[2])) * 60 + Number(match[3] ?? 0)) * 1000 : -1;
}
const rate = Math.max(1, Math.min(1000, Number.parseInt(params.get('rate') ?? '1', 10) || 1));
const seed = Number.parseInt(params.get('seed') ?? '', 10);
const virtual = params.has('virtual');

// The clock the core runs on: the page's own, or one that a test moves.
let virtualMicros = 0;
const ticks = virtual ? () => virtualMicros : () => performance.now() * 1000;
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
    warn: (text) => console.warn(`orvenna: ${text}`),
};

// The core lays captions out with the board's font: it is there before the board opens.
await Promise.all([document.fonts.load('12px "Board Gothic"'), document.fonts.load('bold 12px "Board Gothic"')]);
const board = await loadBoard(new URL('orvenna-board.wasm', location.href), page);
// The languages the core offers, and the catalogue of the one shown.
const languages = board.languages();
const stored = localStorage.getItem('orvenna.language');
const language = [params.get('lang'), stored, 'ja'].find((l) => languages.some((each) => each.code === l));
const shown = languages.find((each) => each.code === language);
if (shown.catalogue !== null)
    board.giveCatalogue(shown.language, await catalogueBytes(shown.catalogue));
const texts = pageTexts[language] ?? pageTexts.en;
const traced = params.has('trace');
let wakeTimer = null;
let wakeAt = null;  // on the virtual clock, in microseconds

document.documentElement.lang = language;
const answered = await board.open(shown.language, startOfClock(params.get('clock')), rate,
    Number.isFinite(seed) ? seed >>> 0 : crypto.getRandomValues(new Uint32Array(1))[0], traced ? 1 : 0,
    Math.floor((Date.now() - new Date().getTimezoneOffset() * 60000) / 86400000));
const design = board.design();
dialogs = new Dialogs(design.form.dialogCaption, texts.cancel);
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
    document.title = state.caption;
    document.getElementById('caption').textContent = state.caption;
    narrate();
}

// Each new text of the status board, once, into the live region and the log.
const narrated = { ride: 0, count: 0 };
function narrate() {
    const { ride, texts } = board.narrations(narrated.count);
    if (ride !== narrated.ride) {
        Object.assign(narrated, { ride, count: 0 });
        document.getElementById('narration-log').replaceChildren();
        return narrate();
    }
    const log = document.getElementById('narration-log');
    const live = document.getElementById('narration');
    for (const [time, text] of texts) {
        const item = document.createElement('li');
        item.textContent = `${time} ${text}`;
        log.prepend(item);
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
document.getElementById('companion-heading').textContent = texts.narrationLog;

const choice = document.getElementById('language');
// Each language named in itself, and marked so, as a screen reader should say it.
choice.replaceChildren(...languages.map((each) => Object.assign(new Option(each.name, each.code), { lang: each.code })));
choice.value = language;
document.getElementById('language-label').textContent = texts.language;
choice.addEventListener('change', () => {
    localStorage.setItem('orvenna.language', choice.value);
    const next = new URL(location.href);
    next.searchParams.set('lang', choice.value);
    location.assign(next);
});

new ResizeObserver(layOut).observe(document.getElementById('board-frame'));
window.addEventListener('resize', layOut);
layOut();
await settle(Promise.resolve(answered));
const train = Number.parseInt(params.get('train') ?? '', 10);
if (Number.isFinite(train) && board.trainCommand(train) >= 0)
    await settle(board.chooseMenu(board.trainCommand(train)));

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
    design: () => design,
    // The texts of the status board on the present ride, oldest first.
    narrations: () => board.narrations(0).texts.map(([, text]) => text),
    advance(ms) {
        virtualMicros += ms * 1000;
    },
    wake: () => settle(board.wake()),
};
document.body.dataset.ready = 'true';
