// Loads orvenna-board.wasm, the board's core, and gives its calls as
// JavaScript: each call that can run handlers resolves to the core's answer
// {wake, changed, ended}. Handlers that wait in a dialog suspend the call
// (JavaScript Promise Integration) while the page and its timers go on; where
// the browser has none, the page's dialogs block instead.
const decoder = new TextDecoder();
const encoder = new TextEncoder();

export const suspends = typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';

// The few WASI calls that the C++ runtime makes: standard error to the console.
function wasiImports(memory) {
    let line = '';
    return {
        environ_get: () => 0,
        environ_sizes_get: (count, size) => {
            const view = new DataView(memory().buffer);
            view.setUint32(count, 0, true);
            view.setUint32(size, 0, true);
            return 0;
        },
        fd_close: () => 0,
        fd_seek: () => 70,  // ESPIPE: no file can be sought
        fd_write: (fd, iovs, count, written) => {
            const view = new DataView(memory().buffer);
            let total = 0;
            for (let i = 0; i < count; ++i) {
                const base = view.getUint32(iovs + 8 * i, true);
                const length = view.getUint32(iovs + 8 * i + 4, true);
                line += decoder.decode(new Uint8Array(memory().buffer, base, length));
                total += length;
            }
            const lines = line.split('\n');
            line = lines.pop();
            for (const l of lines)
                console.warn(l);
            view.setUint32(written, total, true);
            return 0;
        },
        proc_exit: (code) => {
            throw new Error(`the board's core stopped (${code})`);
        },
    };
}

// page: {ticks(), localMsOfDay(), playSound(name), messageBox(text) -> Promise,
// chooseColour(customColours) -> Promise<colour or -1>, which may change the
// array of custom colours it is given, popUpMenu(menu), endProgram(),
// keepSettings(text), warn(text), measure: a TextMeasure}
export async function loadBoard(url, page) {
    let exports;
    const memory = () => exports.memory;
    const text = (pointer, length) => decoder.decode(new Uint8Array(memory().buffer, pointer, length));
    const dialog = (call, blocking) => (suspends ? new WebAssembly.Suspending(call) : blocking);
    const imports = {
        wasi_snapshot_preview1: wasiImports(memory),
        page: {
            ticks: () => page.ticks(),
            local_ms_of_day: () => page.localMsOfDay(),
            play_sound: (name, length) => page.playSound(text(name, length)),
            message_box: dialog(
                (pointer, length) => page.messageBox(text(pointer, length)),
                (pointer, length) => page.blockingMessageBox(text(pointer, length))),
            choose_colour: dialog(
                async (pointer) => {
                    const custom = customColours(pointer);
                    const chosen = await page.chooseColour(custom);
                    new Uint32Array(memory().buffer, pointer, 16).set(custom);
                    return chosen;
                },
                (pointer) => page.blockingChooseColour(customColours(pointer))),
            pop_up_menu: (menu) => page.popUpMenu(menu),
            end_program: () => page.endProgram(),
            keep_settings: (pointer, length) => page.keepSettings(text(pointer, length)),
            warn: (pointer, length) => page.warn(text(pointer, length)),
            text_width: (pointer, length, pixels, bold) => page.measure.width(text(pointer, length), pixels, bold !== 0),
            text_fit: (pointer, length, pixels, bold, width) =>
                page.measure.fit(text(pointer, length), pixels, bold !== 0, width),
            text_height: (pixels, bold) => page.measure.height(pixels, bold !== 0),
        },
    };
    const customColours = (pointer) => Array.from(new Uint32Array(memory().buffer, pointer, 16));
    const response = await fetch(url);
    const { instance } = await WebAssembly.instantiateStreaming(response, imports);
    exports = instance.exports;
    exports._initialize();

    // A text the core made: read, then given back.
    const taken = (pointer) => {
        const bytes = new Uint8Array(memory().buffer, pointer);
        const value = decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
        exports.orvenna_release(pointer);
        return value;
    };
    // Texts for the core, NUL-terminated in its memory for the call, then given back.
    const withTexts = (texts, call) => {
        const pointers = texts.map((t) => {
            const bytes = encoder.encode(`${t}\0`);
            const pointer = exports.orvenna_allocate(bytes.length);
            new Uint8Array(memory().buffer, pointer, bytes.length).set(bytes);
            return pointer;
        });
        try {
            return call(...pointers);
        } finally {
            pointers.forEach((pointer) => exports.orvenna_release(pointer));
        }
    };
    let pending = 0;
    const running = (name) => {
        const call = suspends ? WebAssembly.promising(exports[name]) : exports[name];
        return async (...args) => {
            ++pending;
            try {
                return JSON.parse(taken(await call(...args)));
            } finally {
                --pending;
            }
        };
    };
    const json = (name) => (...args) => JSON.parse(taken(exports[name](...args)));
    return {
        // What the address asks for, before the board opens (see orvenna_start).
        start: (query, settings, browserLanguage) =>
            JSON.parse(taken(withTexts([query, settings, browserLanguage], exports.orvenna_start))),
        open: running('orvenna_open'),
        wake: running('orvenna_wake'),
        clickButton: running('orvenna_click_button'),
        clickLabel: running('orvenna_click_label'),
        clickAt: running('orvenna_click_at'),
        chooseMenu: running('orvenna_choose_menu'),
        close: running('orvenna_close'),
        // The offered languages: [{language, code, name, catalogue}], catalogue
        // the name of its file, languages/<catalogue>.po, or null.
        languages: () => JSON.parse(taken(exports.orvenna_languages())),
        // Gives the core a language's catalogue, the bytes of its file, before open().
        giveCatalogue(language, bytes) {
            const room = exports.orvenna_catalogue_room(language, bytes.length);
            if (room === 0)
                throw new Error(`no catalogue is wanted for language ${language}`);
            new Uint8Array(memory().buffer, room, bytes.length).set(bytes);
        },
        // The page's own words in a language whose catalogue is given.
        pageWords: (language) => JSON.parse(taken(exports.orvenna_page_words(language))),
        restoreColours: running('orvenna_restore_colours'),
        chooseLanguage: (language) => exports.orvenna_choose_language(language),
        companionWords: json('orvenna_companion_words'),
        companion: json('orvenna_companion'),
        companionLog: json('orvenna_companion_log'),
        companionSettings: json('orvenna_companion_settings'),
        setAnnouncing: (on) => exports.orvenna_set_announcing(on ? 1 : 0),
        setReminders: (on, minutes) => exports.orvenna_set_reminders(on ? 1 : 0, minutes),
        pickReminderStop: (stop) => exports.orvenna_pick_reminder_stop(stop),
        dueReminders: json('orvenna_due_reminders'),
        design: () => JSON.parse(taken(exports.orvenna_design())),
        state: () => JSON.parse(taken(exports.orvenna_state())),
        paintList: (dpi) => JSON.parse(taken(exports.orvenna_paint(dpi))),
        takeTrace: () => taken(exports.orvenna_take_trace()),
        narrations: (from) => JSON.parse(taken(exports.orvenna_narrations(from))),
        labelAt: (x, y) => exports.orvenna_label_at(x, y),
        trainCommand: (number) => exports.orvenna_train_command(number),
        // Calls begun and not yet answered, those waiting in a dialog among them.
        pending: () => pending,
    };
}
