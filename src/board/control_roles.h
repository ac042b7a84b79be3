#pragma once

#include <array>

#include "values/control_ids.h"

// What the controls the behaviour touches are for, and the groups it treats as
// one. The catalogue and the trace keep the design names; code and tests say
// what a control is by these.
namespace orvenna::roles {

using enum LabelId;

// The header panels.
inline constexpr LabelId trainName = Label20;
inline constexpr LabelId trainTimes = Label21;
inline constexpr LabelId clock = Label5;
inline constexpr LabelId statusBoard = Label6;  // the journey is narrated here

// The speed gauge.
inline constexpr LabelId speedNumber = Label31;
inline constexpr LabelId speedBar = Label36;
inline constexpr LabelId speedNote = Label32;  // hidden from the first departure on
inline constexpr LabelId speedLamp = Label66;  // green accelerating, red braking
inline constexpr LabelId acceleratingWord = Label67;
inline constexpr LabelId brakingWord = Label68;

// The route map.
inline constexpr LabelId track = Label22;
inline constexpr LabelId nagoyaSiding = Label125;
inline constexpr LabelId trainMarker = Label37;
inline constexpr LabelId expressMarker = Label103;
inline constexpr LabelId tokyo = Label1;
inline constexpr LabelId shinOsaka = Label19;
inline constexpr std::array mapleStars = {Label63, Label64, Label65, Label126, Label127, Label128};
inline constexpr std::array autumnStars = {Label104, Label105, Label106, Label107};
// The snow at Sekigahara: the grey marks, then the white ones above them.
inline constexpr std::array greySnowMarks = {Label49, Label50, Label54};
inline constexpr std::array whiteSnowMarks = {Label129, Label130, Label131};
inline constexpr LabelId nightSky = Label60;
inline constexpr LabelId nightStarA = Label61;
inline constexpr LabelId nightStarB = Label62;

// The window view and the scenery in front of it.
inline constexpr LabelId windowView = Label74;
inline constexpr LabelId conifer = Label75;
inline constexpr LabelId coniferTrunk = Label76;
inline constexpr LabelId ballTreeTrunk = Label77;
inline constexpr LabelId ballTree = Label78;
inline constexpr LabelId building = Label79;
inline constexpr LabelId heavyBallTree = Label82;
inline constexpr LabelId heavyBallTreeTrunk = Label83;
inline constexpr LabelId heavyConifer = Label90;
inline constexpr LabelId heavyConiferTrunk = Label91;
inline constexpr LabelId tunnelLamp = Label92;
inline constexpr LabelId girder = Label102;
// The glyphs that come into view as the train gets going and go as it stops.
inline constexpr std::array sceneryGlyphs = {conifer,       coniferTrunk,       ballTreeTrunk,
                                             ballTree,      building,           heavyBallTree,
                                             heavyBallTreeTrunk, heavyConifer,   heavyConiferTrunk};
// The platform: floor, pillars, station sign and its strips.
inline constexpr std::array platform = {Label108, Label109, Label110, Label111, Label112,
                                        Label113, Label114, Label115, Label116};

}  // namespace orvenna::roles
