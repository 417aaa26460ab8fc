// The argument checks and readers that command groups share: counts, numbers, flags, paths and the
// object a path ends on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "CommandOutcome.h"
#include "PathTarget.h"
#include "ScenarioCommands.h"
#include "ScenarioPath.h"

namespace kerbside::scenario {

class ScenarioContext;

class ArgumentRules {
  public:
    static CommandOutcome Count(const CommandArgs& args, std::size_t min, std::size_t max,
                                const std::string& usage);
    static std::optional<int> Integer(const ScriptWord& word);
    static std::optional<double> Number(const ScriptWord& word);
    // true/false
    static std::optional<bool> Flag(const ScriptWord& word);

    // The path's syntax and, as far as the class tables tell, its names.
    static CommandOutcome CheckPath(ScenarioContext& context, const ScriptWord& word);
    static CommandOutcome ParsePath(const ScriptWord& word, std::optional<ScenarioPath>& out);
    static CommandOutcome Resolve(ScenarioContext& context, const ScriptWord& word, PathTarget& out);
    // The object the path ends on; failed when the path leads to nothing.
    static CommandOutcome ResolveObject(ScenarioContext& context, const ScriptWord& word, GameObject*& out);
};

}  // namespace kerbside::scenario
