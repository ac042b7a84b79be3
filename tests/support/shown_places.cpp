#include "support/shown_places.h"

#include <set>

#include "board/button_help.h"
#include "board/catalogue.h"
#include "board/route_map.h"
#include "journey/trains.h"
#include "language/translator.h"

namespace orvenna::support {

namespace {
using enum LabelId;

// The texts of the catalogue that are shown in labels of their own, and those
// that are not shown on the board at all; every other one is a narration.
struct Places {
    std::map<std::string, std::vector<LabelId>> labels;  // design captions and the headers
    std::set<std::string> elsewhere;                     // menus, buttons, tooltips, screen readers
};

Places places()
{
    Places p;
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelDesign& d = labelDesigns()[i];
        if (!d.caption.empty())
            p.labels[std::string(d.caption)].push_back(static_cast<LabelId>(i));
        p.elsewhere.insert(std::string(d.tooltip));
    }
    for (const journey::Train& t : journey::trains()) {
        p.labels[std::string(t.name)].push_back(Label20);
        p.labels[std::string(t.times)].push_back(Label21);
    }
    for (const MenuDesign& d : menuDesigns())
        p.elsewhere.insert(std::string(d.caption));
    for (int i = 0; i < kButtonCount; ++i) {
        p.elsewhere.insert(std::string(design(static_cast<ButtonId>(i)).caption));
        p.elsewhere.insert(std::string(buttonHelp(static_cast<ButtonId>(i)).name));
        p.elsewhere.insert(std::string(buttonHelp(static_cast<ButtonId>(i)).tooltip));
    }
    p.elsewhere.insert("{station}駅");
    p.elsewhere.insert("{from}と{to}の間");
    return p;
}

// A text as the board can show it: a pattern once with each station.
std::vector<std::string> instances(const language::Translator& tr, const std::string& msgid)
{
    if (!language::hasPlaceholder(msgid))
        return {tr.shown(msgid)};
    std::vector<std::string> all;
    for (const MapStation& s : mapStations())
        all.push_back(tr.shown(language::fill(msgid, {{"station", s.name}, {"time", "23:59:59"}})));
    return all;
}
}  // namespace

std::vector<PlacedText> boardTexts(language::Language language)
{
    const language::Translator& tr = language::translator(language);
    const Places p = places();
    std::vector<PlacedText> placed;
    for (const language::PoEntry& e : tr.entries()) {
        if (!e.msgctxt.empty() || p.elsewhere.contains(e.msgid))
            continue;
        const auto where = p.labels.find(e.msgid);
        const bool narration = where == p.labels.end();
        for (LabelId id : narration ? std::vector<LabelId>{Label6} : where->second)
            if (!isMapStation(id))
                for (std::string& text : instances(tr, e.msgid))
                    placed.push_back({id, std::move(text), narration});
    }
    return placed;
}

const std::map<LabelId, int>& autoSizeRoom()
{
    static const std::map<LabelId, int> room = {
        {Label4, 31 * 15},   // up to the clock
        {Label24, 82 * 15},  // up to the window's edge
        {Label30, 28 * 15},  // up to the gauge
        {Label32, 225 * 15}, // up to the window's edge
        {Label67, 54 * 15},  // up to "200"
        {Label68, 54 * 15},
    };
    return room;
}

}  // namespace orvenna::support
