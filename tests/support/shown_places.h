#pragma once

#include <map>
#include <string>
#include <vector>

#include "language/language.h"
#include "values/control_ids.h"

namespace orvenna::support {

// A translated text of the board's catalogue and a label it is shown in.
struct PlacedText {
    LabelId label;
    std::string text;
    bool narration;  // a status-board text: a script's, an errand's or a stop's
};

// Every text of the language's catalogue that the board shows in a label,
// once in each label it goes to; a pattern once with each station. Station
// names on the route map are left out (they are measured as the language sets
// them), and so are the texts of the menus, buttons, tooltips, screen readers
// and the ride companion.
std::vector<PlacedText> boardTexts(language::Language language);

// Room in twips to the right of each auto-size label that has words, up to the
// next thing on the board: the label grows with its caption.
const std::map<LabelId, int>& autoSizeRoom();

}  // namespace orvenna::support
