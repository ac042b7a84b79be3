/*
 * Holds the constant table of trains that the menu handlers and the command lookup walk with
 * trains(), while train() picks one row by its id. Both hand out references to the same rows, so a
 * row's address identifies its train.
 */
#include "journey/trains.h"

#include "journey/scripts/scripts.h"

namespace orvenna::journey {

namespace {
using enum TimerId;
using enum TickOrder;

// The rows must stand in the order of TrainId, because train() uses the id as the index: Kodama414
// has the value 2 and is the third row.
const std::array<Train, 5> kTrains = {{
    {TrainId::Kodama405, MenuId::mnu405, "こだま405号新大阪行き", "7:10発---11:20着予定", 683,
     "本日　こだま405号は、終了しております", Timer1, Timer4, Timer9, "Orvenna", 669, Westbound, false,
     kodama405Script},
    {TrainId::Kodama413, MenuId::mnu413, "こだま413号新大阪行き", "10:10発---14:20着予定", 865,
     "本日　こだま413号は、終了しております", Timer11, Timer12, Timer9, "Orvenna", 849, Westbound, false,
     kodama413Script},
    {TrainId::Kodama414, MenuId::mnu414, "こだま414号東京行き", "12:00発---16:10着予定", 974,
     "本日　こだま414号は、終了しております", Timer2, Timer6, Timer10, "Tesmaro", 720, Eastbound, false,
     kodama414Script},
    {TrainId::Kodama425, MenuId::mnu425, "こだま425号新大阪行き", "15:10発---19:20着予定", 1164,
     "本日　こだま425号は、終了しております", Timer14, Timer15, Timer9, "Orvenna", 1149, Westbound, false,
     kodama425Script},
    {TrainId::Kodama435, MenuId::mnu435, "こだま435号新大阪行き", "19:07発---23:26着予定", 1503,
     "本日　こだま435号は、終了しております", Timer3, Timer8, Timer9, "Orvenna", 1386, Evening, true,
     kodama435Script},
}};
}  // namespace

const std::array<Train, 5>& trains() { return kTrains; }
const Train& train(TrainId id) { return kTrains[static_cast<std::size_t>(id)]; }

}  // namespace orvenna::journey
