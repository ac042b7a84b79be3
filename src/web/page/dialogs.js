// The message box and the colour dialog as modal DOM dialogs. Each resolves
// when it closes; the page and the board's timers go on meanwhile.
import { cssColour } from './painter.js';

const toBgr = (css) => {
    const rgb = parseInt(css.slice(1), 16);
    return (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16) & 0xff;
};
const bgrText = (bgr) => `0x${bgr.toString(16).padStart(6, '0')}`;

export class Dialogs {
    constructor(caption, texts) {
        this.caption = caption;
        document.getElementById('colour-cancel').textContent = texts.cancel;
        document.getElementById('add-custom-colour').textContent = texts.addCustomColour;
    }

    messageBox(text) {
        const dialog = document.getElementById('message-box');
        document.getElementById('message-box-caption').textContent = this.caption;
        document.getElementById('message-box-text').textContent = text;
        return new Promise((resolve) => {
            dialog.addEventListener('close', () => resolve(), { once: true });
            dialog.showModal();
        });
    }

    // Resolves to the colour chosen (0xBBGGRR), or -1 when cancelled. The
    // colour picked goes into the custom colour selected (the next one in turn
    // unless the rider selects another) with the add button, as in the
    // windows' dialog; `customColours` is changed in place.
    chooseColour(customColours) {
        const dialog = document.getElementById('colour-dialog');
        document.getElementById('colour-dialog-caption').textContent = this.caption;
        const input = document.getElementById('colour-value');
        const custom = document.getElementById('custom-colours');
        let selected = 0;
        const select = (i) => {
            selected = i;
            custom.querySelectorAll('button').forEach((b, j) => b.setAttribute('aria-checked', String(i === j)));
        };
        const swatches = customColours.map((bgr, i) => {
            const swatch = document.createElement('button');
            swatch.type = 'button';
            swatch.setAttribute('role', 'radio');
            const paint = () => {
                const css = cssColour(bgrText(customColours[i]));
                swatch.style.background = css;
                swatch.setAttribute('aria-label', css);
            };
            paint();
            swatch.paint = paint;
            swatch.addEventListener('click', () => {
                input.value = cssColour(bgrText(customColours[i]));
                select(i);
            });
            return swatch;
        });
        custom.replaceChildren(...swatches);
        select(0);
        const add = document.getElementById('add-custom-colour');
        add.onclick = () => {
            customColours[selected] = toBgr(input.value);
            swatches[selected].paint();
            select((selected + 1) % customColours.length);
        };
        dialog.returnValue = '';
        return new Promise((resolve) => {
            dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? toBgr(input.value) : -1),
                { once: true });
            dialog.showModal();
        });
    }
}
