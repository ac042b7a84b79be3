#pragma once

// The texts a simulator trace shows, for the tests that read whole days of it.

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_simulator.h"

namespace orvenna::support {

// Every text the trace shows: captions and message boxes, each with its time,
// as "CONTROL.Caption=TEXT" or "msgbox=TEXT".
inline std::vector<std::pair<std::string, std::string>> shownTexts(const std::vector<nlohmann::json>& lines)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const nlohmann::json& line : lines) {
        const std::string t = line["t"];
        for (const auto& [key, value] : line["set"].items())
            if (key.ends_with(".Caption"))
                texts.emplace_back(t, key + "=" + value.get<std::string>());
        for (const nlohmann::json& fx : line["fx"])
            if (fx.contains("msgbox"))
                texts.emplace_back(t, "msgbox=" + fx["msgbox"].get<std::string>());
    }
    return texts;
}

// Whether the texts show `text` in the minute `minute` ("HH:MM").
inline bool showsAt(const std::vector<std::pair<std::string, std::string>>& texts, const std::string& minute,
                    const std::string& text)
{
    for (const auto& [t, shown] : texts)
        if (t.starts_with(minute) && shown == text)
            return true;
    return false;
}

// A scenario that runs both errands every eight minutes for four hours, so that
// a whole day shows their message boxes; the caller removes the file.
inline std::string errandScenario(const std::string& name)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "+7m menu mntell\n+1m menu mntoile\n";
    return scenarioFile(name, text);
}

}  // namespace orvenna::support
