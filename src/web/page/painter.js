// Paints the board on a canvas as the core describes it: every label and line
// in the core's painting order, the bottommost first, at `scale` CSS pixels to
// a design pixel and the device's own pixels, so that it stays crisp.
const kSystemColours = {
    'sys:WindowBackground': 'Canvas',
    'sys:WindowText': 'CanvasText',
    'sys:ButtonFace': 'ButtonFace',
    'sys:ButtonText': 'ButtonText',
};
const kDefaultPoints = 9;
const kFontFamily = '"Board Gothic", sans-serif';

export function cssColour(colour) {
    if (colour in kSystemColours)
        return kSystemColours[colour];
    const bgr = parseInt(colour.slice(2), 16);
    const hex = ((bgr & 0xff) << 16 | (bgr & 0xff00) | (bgr >> 16) & 0xff).toString(16).padStart(6, '0');
    return `#${hex}`;
}

// The design's font size in pixels of 96 to the inch, as the windows round it.
const fontPixels = (font) => Math.round(((font ? font.points : kDefaultPoints) * 96) / 72);
const fontOf = (font) => `${font && font.bold ? 'bold ' : ''}${fontPixels(font)}px ${kFontFamily}`;

// A caption broken into lines no wider than `width`: at the last space that
// fits where a line has one, else between any two characters; "\n" always breaks.
function wrap(context, caption, width) {
    const lines = [];
    for (const paragraph of caption.replace(/\r/g, '').split('\n')) {
        const characters = Array.from(paragraph);
        if (characters.length === 0)
            lines.push('');
        for (let start = 0; start < characters.length;) {
            let end = start + 1;
            while (end < characters.length && context.measureText(characters.slice(start, end + 1).join('')).width <= width)
                ++end;
            if (end < characters.length) {
                const space = characters.lastIndexOf(' ', end);
                if (space > start)
                    end = space + 1;
            }
            lines.push(characters.slice(start, end).join(''));
            start = end;
        }
    }
    return lines;
}

export class Painter {
    constructor(canvas, design) {
        this.canvas = canvas;
        this.design = design;
        this.tp = design.form.twipsPerPixel;
        this.width = design.form.width / this.tp;
        this.height = design.form.height / this.tp;
        this.scale = 1;
    }

    // Sizes the canvas for `scale` CSS pixels a design pixel on this device.
    resize(scale) {
        this.scale = scale;
        const ratio = window.devicePixelRatio || 1;
        this.canvas.style.width = `${this.width * scale}px`;
        this.canvas.style.height = `${this.height * scale}px`;
        this.canvas.width = Math.round(this.width * scale * ratio);
        this.canvas.height = Math.round(this.height * scale * ratio);
        this.pixel = scale * ratio;
    }

    paint(state) {
        const c = this.canvas.getContext('2d');
        c.setTransform(this.pixel, 0, 0, this.pixel, 0, 0);
        c.fillStyle = cssColour(this.design.form.back);
        c.fillRect(0, 0, this.width, this.height);
        for (const [kind, index] of this.design.order) {
            if (kind === 'label')
                this.paintLabel(c, this.design.labels[index], state.labels[index]);
            else if (state.lines[index])
                this.paintLine(c, this.design.lines[index]);
        }
    }

    paintLine(c, line) {
        const p = (twips) => Math.round(twips / this.tp) + 0.5;
        c.save();
        c.strokeStyle = cssColour(line.colour);
        c.lineWidth = 1;
        c.setLineDash(line.dotted ? [1, 1] : []);
        c.beginPath();
        c.moveTo(p(line.x1), p(line.y1));
        c.lineTo(p(line.x2), p(line.y2));
        c.stroke();
        c.restore();
    }

    paintLabel(c, design, state) {
        if (!state.visible)
            return;
        const px = (twips) => Math.round(twips / this.tp);
        const rect = { left: px(state.left), top: px(state.top), right: px(state.left + state.width),
            bottom: px(state.top + design.height) };
        c.save();
        c.font = fontOf(design.font);
        const caption = state.caption;
        if (design.autoSize && caption && !design.sideways) {
            rect.right = Math.max(rect.right, rect.left + Math.ceil(c.measureText(caption).width));
            rect.bottom = Math.max(rect.bottom, rect.top + fontPixels(design.font) + 2);
        }
        const fore = cssColour(state.fore);
        if (!design.transparent) {
            c.fillStyle = cssColour(state.back);
            c.fillRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        }
        const inside = { ...rect };
        if (design.border !== 0) {
            c.lineWidth = 1;
            if (design.border === 1) {
                c.strokeStyle = fore;
                c.strokeRect(rect.left + 0.5, rect.top + 0.5, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
            } else {
                // A sunken edge: shadow above and left, light below and right.
                c.strokeStyle = '#a0a0a0';
                c.beginPath();
                c.moveTo(rect.left + 0.5, rect.bottom - 1);
                c.lineTo(rect.left + 0.5, rect.top + 0.5);
                c.lineTo(rect.right - 1, rect.top + 0.5);
                c.stroke();
                c.strokeStyle = '#ffffff';
                c.beginPath();
                c.moveTo(rect.right - 0.5, rect.top);
                c.lineTo(rect.right - 0.5, rect.bottom - 0.5);
                c.lineTo(rect.left, rect.bottom - 0.5);
                c.stroke();
            }
            Object.assign(inside, { left: rect.left + 1, top: rect.top + 1, right: rect.right - 1, bottom: rect.bottom - 1 });
        }
        c.beginPath();
        c.rect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        c.clip();
        c.fillStyle = fore;
        c.textBaseline = 'top';
        const width = Math.max(inside.right - inside.left, 1);
        if (design.sideways) {
            // One line turned a quarter clockwise, reading top to bottom, centred across the label.
            c.translate(inside.left + (width + fontPixels(design.font)) / 2, inside.top);
            c.rotate(Math.PI / 2);
            c.fillText(design.sideways, 0, 0);
        } else if (caption) {
            const lines = design.autoSize ? [caption] : wrap(c, caption, width);
            const pitch = fontPixels(design.font);
            lines.forEach((line, i) => {
                const shift = design.centred ? (width - c.measureText(line).width) / 2 : 0;
                c.fillText(line, inside.left + shift, inside.top + i * pitch);
            });
        }
        c.restore();
    }
}
