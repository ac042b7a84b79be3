// The evening Kodama 435, Tokyo 19:07 to Shin-Osaka 23:26: dusk in the window
// view, the night sky from 21:57 and the overtaking by the Nozomi 69 at Nagoya.
#include "journey/scripts/scripts.h"

namespace orvenna::journey {

using enum LabelId;
using enum TimerId;
using namespace colours;

namespace {
// A constexpr function, because a std::vector made in a constant expression cannot outlive it:
// packScript calls it while compiling and copies the result into arrays. The windows adjoin
// without gap or overlap, so when one is widened its neighbour has to shrink by the same minutes;
// span takes in both its ends. The marker positions fall behind the minute of the day along the
// way: 新横浜 at 19:25 is minute 1165 and position 1165, 名古屋 at 22:08 is minute 1328 and position
// 1318, 新大阪 at 23:26 is minute 1406 and position 1386.
constexpr std::vector<Cue> cues()
{
    // Depart leaves the window colour alone, so each Depart cue brings its own Label74 background.
    // After RiverScene, OpenScene has to hide Label102 again; after TunnelScene, girderUntouched
    // leaves it as it was. Without windowView OpenScene would turn the view paleSkyBlue, so the
    // later ones name a colour, such as 0x813E00 at 20:27, the one already set at 20:25. Each
    // ChimeOnce or PlatformDepart is followed by chimePlayed(0) before the next one, as 20:35 is
    // by 20:36. At 22:37 accelerating(1) breaks off the braking begun at 22:36, since
    // runSpeedModel clears braking while it accelerates.
    return {
        cue(before("18:49"), status("発車時刻 19:07 までは、だいぶ時間があります。待合室で休みましょう。"), hide(Label37)),
        cue(span("18:49", "18:50"), marker(1147), status("18番線に入線しました"), show(Label37), PlatformShown(), text(Label1, green)),
        cue(span("18:51", "19:02"), marker(1147), status("18番線に入線しています"), background(Label74, platformView), show(Label37)),
        cue(span("19:03", "19:06"), marker(1147), status("まもなく発車です"), background(Label74, platformView), show(Label37)),
        cue(at("19:07"), PlatformDepart("東京", "発車しました", 1148), show(Label37)),
        cue(at("19:08"), m(), status("こだま435号新大阪行きです"), text(Label1, buttonText)),
        cue(at("19:09"), m(), status("名古屋には、22時08分　京都には、23時09分　到着の予定です"), chimePlayed(0)),
        cue(span("19:10", "19:16"), m(), status("次は 新横浜です。到着予定　19:25。")),
        cue(at("19:17"), m(), status("多摩川　通過"), RiverScene()),
        cue(span("19:18", "19:21"), m(), status("次は 新横浜です。到着予定　19:25。"), OpenScene()),
        cue(at("19:22"), m(), status("次は 新横浜です。到着予定　19:25。"), background(Label74, Colour::rgb(0xC5AA2C)), BrakeStart()),
        cue(span("19:23", "19:24"), m(), status("まもなく 新横浜です。到着予定　19:25。横浜線は、お乗り換えです。")),
        cue(at("19:25"), Arrive("新横浜", 1165)),
        cue(at("19:26"), background(Label74, Colour::rgb(0xC5AA2C)), Depart("新横浜", 1166)),
        cue(span("19:27", "19:43"), m(-1), status("次は 小田原です。到着予定　19:47"), text(Label7, buttonText)),
        cue(at("19:44"), m(-1), status("次は 小田原です。到着予定　19:47"), BrakeStart()),
        cue(span("19:45", "19:46"), m(-1), status("まもなく 小田原です。到着予定　19:47")),
        cue(at("19:47"), Arrive("小田原", 1186)),
        cue(at("19:48"), background(Label74, Colour::rgb(0xBE9726)), Depart("小田原", 1187)),
        cue(span("19:49", "19:52"), m(-2), status("次は 熱海です。到着予定　19:58"), text(Label8, buttonText)),
        cue(span("19:53", "19:54"), m(-2), status("次は 熱海です。到着予定　19:58"), TunnelScene()),
        cue(at("19:55"), m(-2), status("次は 熱海です。到着予定　19:58"), BrakeStart()),
        cue(span("19:56", "19:57"), m(-2), status("まもなく 熱海です。到着予定　19:58"), OpenScene({.girderUntouched = true, .windowView = Colour::rgb(0xBE9726)})),
        cue(at("19:58"), Arrive("熱海", 1196)),
        cue(at("19:59"), background(Label74, Colour::rgb(0xB47B1B)), Depart("熱海", 1197)),
        cue(at("20:00"), m(-3), status("次は 三島です。到着予定　20:11"), text(Label9, buttonText)),
        cue(at("20:01"), m(-3), status("新丹那トンネルに　はいりました"), TunnelScene()),
        cue(span("20:02", "20:07"), m(-3), status("新丹那トンネル通過中。次は　三島です。到着予定　20:11")),
        cue(at("20:08"), m(-3), status("新丹那トンネルを出ました。"), OpenScene({.buildingHidden = true, .girderUntouched = true, .windowView = Colour::rgb(0xA76E17)}), BrakeStart()),
        cue(at("20:09"), m(-3), status("次は　三島です。到着予定　20:12")),
        cue(at("20:10"), m(-3), status("まもなく　三島です"), show(Label79)),
        cue(at("20:11"), Arrive("三島", 1208)),
        cue(at("20:12"), background(Label74, Colour::rgb(0x985A0D)), Depart("三島", 1209)),
        cue(span("20:13", "20:20"), m(-4), status("次は 新富士です。到着予定　20:24"), text(Label10, buttonText)),
        cue(at("20:21"), m(-4), status("次は 新富士です。到着予定　20:24"), BrakeStart()),
        cue(span("20:22", "20:23"), m(-4), status("まもなく 新富士です。到着予定　20:24")),
        cue(at("20:24"), Arrive("新富士", 1220)),
        cue(at("20:25"), background(Label74, Colour::rgb(0x813E00)), Depart("新富士", 1221)),
        cue(at("20:26"), m(-5), status("富士川　通過"), text(Label11, buttonText), RiverScene()),
        cue(span("20:27", "20:33"), m(-5), status("次は 静岡です。到着予定　20:38"), OpenScene({.windowView = Colour::rgb(0x813E00)})),
        cue(at("20:34"), m(-5), status("まもなく　静岡です"), background(Label74, Colour::rgb(0x813E00))),
        cue(at("20:35"), m(-5), status("のぞみ69号が　東京駅を発車しました"), ChimeOnce(), BrakeStart()),
        cue(span("20:36", "20:37"), m(-5), status("まもなく　静岡です"), chimePlayed(0)),
        cue(at("20:38"), Arrive("静岡", 1233)),
        cue(at("20:39"), background(Label74, Colour::rgb(0x6E3300)), Depart("静岡", 1234)),
        cue(at("20:40"), m(-6), status("次は 掛川です。到着予定　21:00"), text(Label12, buttonText)),
        cue(at("20:41"), m(-6), status("安倍川通過"), RiverScene()),
        cue(span("20:42", "20:49"), m(-6), status("次は 掛川です。到着予定　21:00"), OpenScene({.windowView = Colour::rgb(0x6E3300)})),
        cue(at("20:50"), m(-6), status("大井川通過"), RiverScene()),
        cue(span("20:51", "20:56"), m(-6), status("次は 掛川です。到着予定　21:00"), OpenScene({.windowView = Colour::rgb(0x6E3300)})),
        cue(at("20:57"), m(-6), status("次は 掛川です。到着予定　21:00"), background(Label74, Colour::rgb(0x5F2A00)), BrakeStart()),
        cue(span("20:58", "20:59"), m(-6), status("まもなく 掛川です。到着予定　21:00")),
        cue(at("21:00"), Arrive("掛川", 1254)),
        cue(at("21:01"), background(Label74, Colour::rgb(0x5F2A00)), Depart("掛川", 1255)),
        cue(span("21:02", "21:08"), m(-7), status("次は 浜松です。到着予定　21:12"), text(Label13, buttonText)),
        cue(at("21:09"), m(-7), status("次は 浜松です。到着予定　21:12"), BrakeStart()),
        cue(at("21:10"), m(-7), status("天竜川通過"), RiverScene()),
        cue(at("21:11"), m(-7), status("まもなく 浜松です。到着予定　21:12"), OpenScene({.windowView = Colour::rgb(0x5F2A00)})),
        cue(at("21:12"), Arrive("浜松", 1265)),
        cue(at("21:13"), background(Label74, Colour::rgb(0x502300)), Depart("浜松", 1266)),
        cue(span("21:14", "21:22"), m(-8), status("次は 豊橋です。到着予定　21:34"), text(Label14, buttonText)),
        cue(span("21:23", "21:25"), m(-8), status("浜名湖 通過")),
        cue(span("21:26", "21:30"), m(-8), status("次は 豊橋です。到着予定　21:34")),
        cue(at("21:31"), m(-8), status("次は 豊橋です。到着予定　21:34"), background(Label74, Colour::rgb(0x808080)), BrakeStart()),
        cue(span("21:32", "21:33"), m(-8), status("まもなく 豊橋です。到着予定　21:34")),
        cue(at("21:34"), Arrive("豊橋", 1286)),
        cue(at("21:35"), background(Label74, Colour::rgb(0x502300)), Depart("豊橋", 1287)),
        cue(span("21:36", "21:50"), m(-9), status("次は 三河安城です。到着予定　21:54"), text(Label15, buttonText)),
        cue(at("21:51"), m(-9), status("次は 三河安城です。到着予定　21:54"), BrakeStart()),
        cue(span("21:52", "21:53"), m(-9), status("まもなく 三河安城です。到着予定　21:54")),
        cue(at("21:54"), Arrive("三河安城", 1305)),
        cue(at("21:55"), background(Label74, Colour::rgb(0x502300)), Depart("三河安城", 1306)),
        cue(span("21:56", "22:03"), m(-10), status("次は 名古屋です。到着予定　22:08"), text(Label16, buttonText)),
        cue(at("22:04"), m(-10), status("次は 名古屋です。到着予定　22:08"), show(Label125), text(Label16, buttonText)),
        cue(at("22:05"), m(-10), status("まもなく 名古屋に到着します"), show(Label125), top(Label37, 1260), background(Label74, Colour::rgb(0x502300)), BrakeStart()),
        cue(span("22:06", "22:07"), m(-10), status("まもなく 名古屋に到着します"), show(Label125)),
        cue(at("22:08"), PlatformArrive("名古屋", "名古屋　到着", 1318), show(Label125), top(Label37, 1260)),
        cue(at("22:09"), marker(1318), status("名古屋　名古屋です"), show(Label125), top(Label37, 1260)),
        cue(span("22:10", "22:11"), marker(1318), status("しばらく　停車いたします。発車は　22:15"), show(Label125), top(Label37, 1260)),
        cue(at("22:12"), marker(1318), status("のぞみ69号　17番線に到着"), show(Label125), show(Label117), show(Label118), show(Label119), show(Label120), show(Label121), show(Label122), show(Label123), show(Label124), top(Label37, 1260)),
        cue(at("22:13"), marker(1318), status("のぞみ69号が　発車しました"), show(Label125), hide(Label117), hide(Label118), hide(Label119), hide(Label120), hide(Label121), hide(Label122), hide(Label123), hide(Label124), ChimeOnce(), top(Label37, 1260)),
        cue(at("22:14"), marker(1318), status("まもなく　発車します"), show(Label125), chimePlayed(0), top(Label37, 1260)),
        cue(at("22:15"), PlatformDepart("名古屋", "名古屋を発車しました", 1319, Colour::rgb(0x431800)), show(Label125), top(Label37, 1260), enable(Timer9)),
        cue(at("22:16"), marker(1320), status("次は 岐阜羽島です。到着予定　22:27"), show(Label125), top(Label37, 1260), text(Label17, buttonText)),
        cue(span("22:17", "22:23"), m(-17), status("次は 岐阜羽島です。到着予定　22:27"), top(Label37, 1200), hide(Label125), text(Label17, buttonText)),
        cue(at("22:24"), m(-17), status("次は 岐阜羽島です。到着予定　22:27"), BrakeStart()),
        cue(at("22:25"), m(-17), status("まもなく 岐阜羽島です。到着予定　22:27"), background(Label74, Colour::rgb(0x3B0000)), chimePlayed(0)),
        cue(at("22:26"), m(-17), status("木曽川　通過"), RiverScene()),
        cue(at("22:27"), OpenScene({.windowView = Colour::rgb(0x3B0000)}), Arrive("岐阜羽島", 1330)),
        cue(at("22:28"), background(Label74, Colour::rgb(0x400000)), Depart("岐阜羽島", 1331)),
        cue(span("22:29", "22:35"), m(-18), status("次は 米原です。到着予定　22:44"), text(Label2, buttonText), hide(Label79)),
        cue(at("22:36"), m(-18), status("関ヶ原通過"), BrakeStart()),
        cue(at("22:37"), m(-18), status("関ヶ原通過"), accelerating(1)),
        cue(span("22:38", "22:40"), m(-18), status("次は 米原です。到着予定　22:44")),
        cue(at("22:41"), m(-18), status("次は 米原です。到着予定　22:44"), BrakeStart()),
        cue(span("22:42", "22:43"), m(-18), status("まもなく 米原です。到着予定　22:44"), show(Label79)),
        cue(at("22:44"), Arrive("米原", 1346)),
        cue(at("22:45"), background(Label74, Colour::rgb(0x400000)), Depart("米原", 1347)),
        cue(span("22:46", "22:49"), m(-19), status("次は 京都です。到着予定　23:09"), text(Label18, buttonText)),
        cue(at("22:50"), m(-19), status("のぞみ69号　京都到着")),
        cue(at("22:51"), m(-19), status("のぞみ69号　京都発車"), ChimeOnce()),
        cue(span("22:52", "23:03"), m(-19), status("こだま435号新大阪行き。次は 京都です。到着予定　23:09"), chimePlayed(0)),
        cue(span("23:04", "23:05"), m(-19), status("次は 京都です。到着予定　23:09"), TunnelScene()),
        cue(at("23:06"), m(-19), status("まもなく 京都です"), hide(Label103), OpenScene({.girderUntouched = true, .windowView = black}), BrakeStart()),
        cue(span("23:07", "23:08"), m(-19), status("まもなく 京都です")),
        cue(at("23:09"), Arrive("京都", 1370)),
        cue(at("23:10"), background(Label74, Colour::rgb(0x400000)), Depart("京都", 1371)),
        cue(span("23:11", "23:22"), m(-20), status("次は 終点　新大阪です。到着予定　23:26"), text(Label3, buttonText)),
        cue(at("23:23"), m(-20), status("次は 終点　新大阪です。到着予定　23:26"), BrakeStart()),
        cue(at("23:24"), m(-20), status("あと2分ほどで 終点　新大阪です。到着予定　23:26")),
        cue(at("23:25"), m(-20), status("つぎは　新大阪です。到着予定　23:26")),
        cue(span("23:26", "23:27"), marker(1386), status("新大阪 到着"), background(Label74, Colour::rgb(0xFFC0FF)), disable(Timer9), text(Label19, green), speedKmh(0)),
        cue(from("23:28"), marker(1386), status("明日　東京に帰りましょう"), text(Label19, black)),

    };
}

// packScript evaluates cues once through sizesOf to learn the array sizes and once more to fill
// them, so both calls must give the same table. A text used again is stored once: the cues at
// 19:10, 19:18 and 19:22 share one status text and so one offset and size. Each row holds a
// running start and a count; if the first cue packs into 2 steps, its row is 0 and 2, and the next
// starts at 2. Both are 16 bits wide, so a start past 65535 would not fit. A station missing from
// the route map stops the build here.
constexpr auto kTable = packScript<cues>();
}  // namespace

// Gives callers one view of this table for the whole run of the program. A CueRow carries only a
// start and a count besides its window, and a text in a step only an offset and a size, so they
// mean something only together with this Script: pass a row found here to steps() of this same
// view, not to that of another train. The rows keep the order in which cues lists them, as packing
// does not sort; a cue added out of time order would stay where it was written.
const Script& kodama435Script()
{
    // The constructor taking a PackedScript is not explicit, so the table converts to a Script
    // that points into kTable and copies none of it. This works as a constant because kTable has
    // static storage, whose address may be used in a constant expression; a table made inside the
    // function as an ordinary local would be refused. Being static constexpr, the view is complete
    // before the first call and needs no set-up then, and the returned reference stays valid until
    // the program ends.
    static constexpr Script script = kTable;
    return script;
}

}  // namespace orvenna::journey
