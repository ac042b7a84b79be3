#pragma once

#include <cstddef>
#include <optional>

#include <nlohmann/json.hpp>

#include "board/form.h"
#include "companion/narration_log.h"
#include "companion/reminders.h"
#include "language/language.h"

namespace orvenna::web {

// The ride companion of the page, read from the form and the log by the
// program's own clock, as the windows' companion reads them.
class PageCompanion {
public:
    PageCompanion(const Form& form, const companion::NarrationLog& log, language::Language language);

    // Its fixed words: headings, columns, the reminder switch.
    nlohmann::json words() const;
    // What it shows now. Until a train is chosen, the trains to choose from:
    //     {"choice": {"rows": [{"command", "cells": [5 texts], "next", "choosable"}], "next": text}}
    // then that train's ride:
    //     {"ride": {"train", "trainName", "where", "countdown", "chime", "stops": [[station, arrive, depart]],
    //               "current": stop or null, "reminderStop", "reminderStation"}}
    nlohmann::json now() const;
    // What the board said on the present ride and the one before, newest
    // first, each under its heading: {"ride", "count", "rides": [{"heading",
    // "lines": [...]}]}; null when `ride` and `count` (the rides begun and
    // the narrations of the present one, as last shown) are still so.
    nlohmann::json log(int ride, std::size_t count) const;
    // The station of the ride whose arrival the reminder is for (the terminus
    // until another is picked); the origin has no arrival and is not taken.
    void pickReminderStop(std::size_t stop);
    // The reminders that came due since the last look, [{"title", "text"}],
    // `minutes` before the departure and the arrival.
    nlohmann::json dueReminders(int minutes);

private:
    std::size_t reminderStop(journey::TrainId train) const;

    const Form& form_;
    const companion::NarrationLog& log_;
    language::Language language_;
    std::optional<std::size_t> reminderStop_;  // none: the terminus
    std::optional<journey::TrainId> reminderTrain_;
    companion::ReminderClock reminders_;
};

}  // namespace orvenna::web
