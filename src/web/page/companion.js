// The ride companion below the board, as the core describes it: the trains to
// choose from until one is chosen, then where that train is, its countdown,
// its timetable with the stop it stands at or makes for, and the reminders.
// Every text and every time comes from the core; this only lays them out and
// keeps the rider's place (focus, selection) while the texts change.
const element = (tag, properties = {}, ...children) => {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
};
const withRole = (made, role) => {
    made.setAttribute('role', role);
    return made;
};
const cell = (tag, properties, role, ...children) => withRole(element(tag, properties, ...children), role);
const tableRow = (...cells) => withRole(element('tr', {}, ...cells), 'row');
// Each sets only what differs, so that an unchanged refresh changes nothing on the page.
export const setText = (node, text) => {
    if (node.textContent !== text)
        node.textContent = text;
};
const setAttribute = (node, name, value) => {
    if (node.getAttribute(name) !== value)
        node.setAttribute(name, value);
};
// Setting `hidden` even to what it is marks the element's style for recalculation.
const setHidden = (node, hidden) => {
    if (node.hidden !== hidden)
        node.hidden = hidden;
};

export class Companion {
    // board: the core's calls; choose(command): runs a train's menu command;
    // texts: the page's own words.
    constructor(section, board, choose, texts) {
        this.board = board;
        this.words = board.companionWords();
        this.shownTrain = null;
        this.told = false;
        const w = this.words;
        this.heading = section.querySelector('h2');
        setText(this.heading, w.title);

        // The trains to choose from.
        this.choiceHeading = element('h3', { id: 'train-choice-heading', textContent: w.chooseTrain });
        this.trainRows = [];
        // Roles of their own keep it a table for a screen reader where a narrow
        // screen lays its rows out as cards.
        const trains = element('table', { id: 'trains' });
        trains.setAttribute('role', 'table');
        trains.setAttribute('aria-labelledby', this.choiceHeading.id);
        trains.append(withRole(element('thead', {}, tableRow(...w.trainColumns.map((c) => cell('th', { scope: 'col', textContent: c },
            'columnheader')), cell('td', {}, 'cell'))), 'rowgroup'), withRole(element('tbody'), 'rowgroup'));
        this.trains = trains;
        this.nextRide = element('p', { id: 'next-ride' });
        this.choice = element('div', { id: 'train-choice', hidden: true }, this.choiceHeading, trains, this.nextRide);
        this.choose = choose;

        // The ride.
        this.trainName = element('p', { id: 'ride-train', className: 'strong' });
        this.where = element('p', { id: 'ride-where', className: 'strong' });
        this.countdown = element('p', { id: 'ride-countdown' });
        this.chime = element('p', { id: 'ride-chime' });
        this.remindMe = element('input', { type: 'checkbox', id: 'remind-me' });
        this.minutes = element('input', { type: 'number', id: 'reminder-minutes', min: 1, max: 60, step: 1 });
        this.minutes.setAttribute('aria-label', `${w.remindMe} (${w.minutesBefore.trim()})`);
        this.reminderStation = element('span', { id: 'reminder-station' });
        this.unavailable = element('p', { id: 'reminders-unavailable', hidden: true, textContent: texts.remindersUnavailable });
        const reminders = element('p', { id: 'reminders' },
            element('label', {}, this.remindMe, ` ${w.remindMe}`), ' ',
            element('label', {}, this.minutes, w.minutesBefore), ' ', this.reminderStation);
        const kept = board.companionSettings();
        this.remindMe.checked = kept.reminders;
        this.minutes.value = kept.minutes;
        const changed = () => {
            board.setReminders(this.remindMe.checked, Number.parseInt(this.minutes.value, 10) || kept.minutes);
            if (this.remindMe.checked)
                this.askToNotify(true);
        };
        if (kept.reminders)
            this.askToNotify(false);
        // Whether each new text of the status board is read out (the live region).
        this.announce = element('input', { type: 'checkbox', id: 'announce-narration', checked: kept.announce });
        this.announce.addEventListener('change', () => board.setAnnouncing(this.announce.checked));
        const announcing = element('p', {}, element('label', {}, this.announce, ` ${w.announceNarration}`));
        this.remindMe.addEventListener('change', changed);
        this.minutes.addEventListener('change', changed);
        this.timetableHeading = element('h3', { id: 'timetable-heading', textContent: w.timetable });
        this.timetable = element('table', { id: 'timetable' });
        this.timetable.setAttribute('aria-labelledby', this.timetableHeading.id);
        // The log of what the board said stands beside the timetable.
        const log = section.querySelector('#narration-log');
        log.tabIndex = 0;  // it scrolls: the keyboard reaches it
        log.setAttribute('role', 'region');
        log.setAttribute('aria-labelledby', 'log-heading');
        setText(section.querySelector('#log-heading'), w.narrationLog);
        this.log = log;
        this.logShown = { ride: 0, count: 0, rides: 0 };
        this.ride = element('div', { id: 'ride', hidden: true }, this.trainName, this.where, this.countdown, this.chime,
            announcing, reminders, this.unavailable, this.timetableHeading, this.timetable, section.querySelector('#log-heading'), log);

        this.heading.after(this.choice, this.ride);
    }

    get announcing() {
        return this.announce.checked;
    }

    // Brings every part up to the present, and gives the reminders that came due.
    refresh() {
        const now = this.board.companion();
        setHidden(this.choice, !now.choice);
        setHidden(this.ride, !now.ride);
        if (now.choice)
            this.showChoice(now.choice);
        else
            this.showRide(now.ride);
        this.showLog();
        for (const reminder of this.board.dueReminders())
            this.notify(reminder);
    }

    showChoice(choice) {
        const body = this.trains.tBodies[0];
        choice.rows.forEach((row, i) => {
            if (!this.trainRows[i]) {
                const cells = row.cells.map((_, c) => (c === 0 ? cell('th', { scope: 'row' }, 'rowheader') : cell('td', {}, 'cell')));
                const button = element('button', { type: 'button', textContent: this.words.rideThisTrain });
                button.addEventListener('click', () => this.choose(this.trainRows[i].command));
                body.append(tableRow(...cells, cell('td', {}, 'cell', button)));
                this.trainRows[i] = { cells, button };
            }
            const shown = this.trainRows[i];
            shown.command = row.command;
            row.cells.forEach((text, c) => setText(shown.cells[c], text));
            setAttribute(shown.button, 'aria-label', `${this.words.rideThisTrain}: ${row.cells[0]}`);
            body.rows[i].classList.toggle('next', row.next);
        });
        setText(this.nextRide, choice.next);
    }

    showRide(ride) {
        if (this.shownTrain !== ride.train)
            this.showTimetable(ride);
        setText(this.trainName, ride.trainName);
        setText(this.where, ride.where);
        setText(this.countdown, ride.countdown);
        setHidden(this.countdown, ride.countdown === '');
        setText(this.chime, ride.chime);
        setText(this.reminderStation, ride.reminderStation);
        const rows = this.timetable.tBodies[0].rows;
        for (let i = 0; i < rows.length; ++i) {
            const current = i === ride.current;
            if (current !== rows[i].classList.contains('current')) {
                rows[i].classList.toggle('current', current);
                if (current)
                    rows[i].setAttribute('aria-current', 'location');
                else
                    rows[i].removeAttribute('aria-current');
            }
            const button = rows[i].querySelector('button');
            if (button)
                setAttribute(button, 'aria-pressed', String(i === ride.reminderStop));
        }
    }

    // Newest first: the present ride's new lines go in at the top of its list;
    // a new ride lays the log out afresh.
    showLog() {
        const shown = this.logShown;
        const now = this.board.companionLog(shown.ride, shown.count);
        if (now === null)
            return;
        if (now.ride === shown.ride && now.rides.length === shown.rides && this.log.firstElementChild) {
            const list = this.log.querySelector('ol');
            list.prepend(...now.rides[0].lines.slice(0, now.count - shown.count).map(
                (line) => element('li', { textContent: line })));
        } else {
            this.log.replaceChildren(...now.rides.map((ride) => element('section', {},
                element('h4', { textContent: ride.heading }),
                element('ol', {}, ...ride.lines.map((line) => element('li', { textContent: line }))))));
        }
        Object.assign(shown, { ride: now.ride, count: now.count, rides: now.rides.length });
    }

    // A station's name picks it for the arrival reminder; the origin has no arrival.
    showTimetable(ride) {
        this.shownTrain = ride.train;
        const head = element('thead', {}, element('tr', {}, ...this.words.stopColumns.map((c) => element('th', {
            scope: 'col', textContent: c }))));
        const body = element('tbody', {}, ...ride.stops.map(([station, arrive, depart], i) => {
            const name = i === 0 ? station : element('button', { type: 'button', textContent: station });
            if (i > 0)
                name.addEventListener('click', () => {
                    this.board.pickReminderStop(i);
                    this.refresh();
                });
            return element('tr', {}, element('th', { scope: 'row' }, name), element('td', { textContent: arrive }),
                element('td', { textContent: depart }));
        }));
        this.timetable.replaceChildren(head, body);
    }

    // Whether notifications can come; the browser is asked only when the rider
    // turns the reminders on, as browsers ask only in a gesture.
    askToNotify(asking) {
        if (!('Notification' in window)) {
            this.tellUnavailable();
            return;
        }
        if (Notification.permission === 'default' && asking)
            Notification.requestPermission().then((answer) => answer !== 'granted' && this.tellUnavailable());
        else if (Notification.permission === 'denied')
            this.tellUnavailable();
    }

    notify({ title, text }) {
        if (!('Notification' in window) || Notification.permission !== 'granted') {
            this.tellUnavailable();
            return;
        }
        try {
            new Notification(title, { body: text });
        } catch {
            // Where a page cannot make one itself (Chrome on Android), its service worker shows it.
            navigator.serviceWorker?.getRegistration().then((r) => r?.showNotification(title, { body: text }));
        }
    }

    tellUnavailable() {
        this.unavailable.hidden = false;
    }
}
