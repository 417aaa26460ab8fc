/*
 * Builds the command table and looks up script lines in it. Standard fills it group by group;
 * since keys must be unique, the order of the groups does not affect which command a line finds.
 */
#include "ScenarioCommands.h"

#include <stdexcept>

#include "CommandGroups.h"

namespace kerbside::scenario {

ScenarioCommands ScenarioCommands::Standard() {
    ScenarioCommands commands;
    AddTimeCommands(commands);
    AddInputCommands(commands);
    AddStoreCommands(commands);
    AddFieldCommands(commands);
    AddObjectCommands(commands);
    AddActionCommands(commands);
    AddLogCommands(commands);
    AddAdsCommands(commands);
    AddConsentCommands(commands);
    AddAutopilotCommands(commands);
    AddWindowCommands(commands);
    AddAudioCommands(commands);
    return commands;
}

void ScenarioCommands::Add(const std::string& key, ScenarioCommand command) {
    if (!commands_.emplace(key, std::move(command)).second)
        throw std::logic_error("scenario command \"" + key + "\" is registered twice");
}

// Quoted words are never part of a key, so `expect "scene"` can only match `expect`. `keyWords` is
// set only on a match. The pointer leads into the table, which must outlive the lines that keep
// it.
const ScenarioCommand* ScenarioCommands::Find(const std::vector<ScriptWord>& words,
                                              std::size_t& keyWords) const {
    if (words.empty() || words[0].quoted) return nullptr;
    if (words.size() >= 2 && !words[1].quoted) {
        auto two = commands_.find(words[0].text + " " + words[1].text);
        if (two != commands_.end()) {
            keyWords = 2;
            return &two->second;
        }
    }
    auto one = commands_.find(words[0].text);
    if (one == commands_.end()) return nullptr;
    keyWords = 1;
    return &one->second;
}

}  // namespace kerbside::scenario
