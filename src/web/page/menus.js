// The board's menus as DOM elements: a menu bar of its top menus, each opening
// a list of commands, and the same lists popped up where the pointer is. Keys:
// Enter, Space and the arrows open a menu; the arrows move in it; Escape and
// Tab close it.
export class Menus {
    constructor(bar, popUps, design, choose) {
        this.design = design.menus;
        this.choose = choose;
        this.popUps = popUps;
        this.tops = [];
        this.items = new Map();  // menu index -> its element
        this.open = null;
        this.design.forEach((menu, index) => {
            if (menu.parent !== null)
                return;
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = menu.caption;
            button.setAttribute('aria-haspopup', 'menu');
            button.setAttribute('aria-expanded', 'false');
            button.dataset.menu = index;
            button.addEventListener('click', () => this.toggle(index, button));
            button.addEventListener('keydown', (event) => {
                if (event.key === 'ArrowDown') {
                    event.preventDefault();
                    this.show(index, button);
                }
            });
            bar.append(button);
            this.items.set(index, button);
            this.tops.push(index);
        });
        document.addEventListener('pointerdown', (event) => {
            if (this.open && !this.open.list.contains(event.target) && event.target !== this.open.opener)
                this.close();
        });
    }

    toggle(index, opener) {
        if (this.open && this.open.index === index)
            this.close();
        else
            this.show(index, opener);
    }

    // Opens a top menu under its opener, or at a point of the page.
    show(index, opener, at) {
        this.close();
        const list = document.createElement('div');
        list.className = 'menu';
        list.setAttribute('role', 'menu');
        list.setAttribute('aria-label', this.design[index].caption);
        const entries = [];
        this.design.forEach((menu, i) => {
            if (menu.parent !== index || !this.states[i].visible)
                return;
            if (menu.caption === '-') {
                const line = document.createElement('div');
                line.setAttribute('role', 'separator');
                list.append(line);
                return;
            }
            const item = document.createElement('button');
            item.type = 'button';
            item.setAttribute('role', 'menuitem');
            item.textContent = menu.caption;
            item.dataset.menu = i;
            item.tabIndex = -1;
            if (!this.states[i].enabled)
                item.setAttribute('aria-disabled', 'true');
            item.addEventListener('click', () => {
                if (!this.states[i].enabled)
                    return;
                this.close();
                this.choose(i);
            });
            list.append(item);
            entries.push(item);
        });
        list.addEventListener('keydown', (event) => this.moveIn(event, entries));
        this.popUps.append(list);
        const place = at ?? (() => {
            const r = opener.getBoundingClientRect();
            return { x: r.left + window.scrollX, y: r.bottom + window.scrollY };
        })();
        list.style.left = `${Math.min(place.x, window.scrollX + document.documentElement.clientWidth - list.offsetWidth)}px`;
        list.style.top = `${place.y}px`;
        opener?.setAttribute('aria-expanded', 'true');
        this.open = { index, list, opener };
        entries[0]?.focus();
    }

    moveIn(event, entries) {
        const at = entries.indexOf(document.activeElement);
        if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            event.preventDefault();
            const step = event.key === 'ArrowDown' ? 1 : entries.length - 1;
            entries[(at + step) % entries.length]?.focus();
        } else if (event.key === 'Escape' || event.key === 'Tab') {
            const opener = this.open?.opener;
            this.close();
            if (event.key === 'Escape') {
                event.preventDefault();
                opener?.focus();
            }
        } else if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
            const opener = this.open?.opener;
            const tops = this.tops.map((i) => this.items.get(i)).filter((b) => !b.hidden);
            const next = tops[(tops.indexOf(opener) + (event.key === 'ArrowRight' ? 1 : tops.length - 1)) % tops.length];
            if (opener && next)
                this.show(Number(next.dataset.menu), next);
        }
    }

    close() {
        if (!this.open)
            return;
        this.open.opener?.setAttribute('aria-expanded', 'false');
        this.open.list.remove();
        this.open = null;
    }

    // The menus' visibility and enabled state as the core has them now.
    follow(states) {
        this.states = states;
        for (const index of this.tops) {
            const button = this.items.get(index);
            // Only what changed is set: setting either even to what it is
            // marks the button's style for recalculation at every repaint.
            if (button.hidden !== !states[index].visible)
                button.hidden = !states[index].visible;
            if (button.disabled !== !states[index].enabled)
                button.disabled = !states[index].enabled;
        }
    }
}
