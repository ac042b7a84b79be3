// The board's wave files through Web Audio. Browsers let sound start only
// after a gesture of the user: the first key or click resumes the context, and
// a sound asked for before then is not heard.
export class Sound {
    constructor(baseUrl) {
        this.baseUrl = baseUrl;
        this.context = new AudioContext();
        this.buffers = new Map();
        this.playing = null;
        const resume = () => this.context.resume();
        for (const type of ['pointerdown', 'keydown'])
            document.addEventListener(type, resume, { capture: true });
    }

    buffer(name) {
        if (!this.buffers.has(name))
            this.buffers.set(name, fetch(new URL(name, this.baseUrl))
                .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(name))))
                .then((bytes) => this.context.decodeAudioData(bytes)));
        return this.buffers.get(name);
    }

    // A new sound replaces one still playing; one that cannot be played is a beep.
    async play(name) {
        let buffer = null;
        try {
            buffer = await this.buffer(name);
        } catch {
            buffer = null;
        }
        this.playing?.stop();
        const source = buffer ? this.context.createBufferSource() : this.context.createOscillator();
        if (buffer)
            source.buffer = buffer;
        source.connect(this.context.destination);
        source.start();
        if (!buffer)
            source.stop(this.context.currentTime + 0.15);
        this.playing = source;
    }
}
