// The groups of script commands, one function per group, each defined in its own file
// (TimeCommands.cpp, ...). To add a group: declare its function here, define it in a new file, and
// call it from ScenarioCommands::Standard(). The groups of PendingCommands.cpp stand in for the ads
// SDK, consent, autopilot and window groups until those land; their owners replace them there.
#pragma once

#include "ScenarioCommands.h"

namespace kerbside::scenario {

void AddTimeCommands(ScenarioCommands& commands);    // boot, load, wait, frames, random next
void AddInputCommands(ScenarioCommands& commands);   // input, axis
void AddStoreCommands(ScenarioCommands& commands);   // store ..., expect store
void AddFieldCommands(ScenarioCommands& commands);   // set, expect PATH, print, expect scene
void AddObjectCommands(ScenarioCommands& commands);  // expect active/exists/text/color/slider/position/...
void AddActionCommands(ScenarioCommands& commands);  // press, call, contact, trigger-stay, trigger-exit
void AddLogCommands(ScenarioCommands& commands);     // expect log..., expect no-log, log mark

void AddAdsCommands(ScenarioCommands& commands);        // ads ..., expect ads ...
void AddConsentCommands(ScenarioCommands& commands);    // consent ..., expect consent ...
void AddAutopilotCommands(ScenarioCommands& commands);  // drive-to, turn, physics-hash
void AddWindowCommands(ScenarioCommands& commands);     // screenshot
void AddAudioCommands(ScenarioCommands& commands);      // audio capture, expect audio playing

}  // namespace kerbside::scenario
