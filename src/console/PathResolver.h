// Gives a ScenarioPath its meaning in the running game. Names that no class registers (an unknown
// class or field, a member step on something that is not a reference) refuse the script; states of
// the game (no live behaviour of a known class, no such active object, an absent reference, an index
// past the end) fail it.
#pragma once

#include <string>
#include <vector>

#include "CommandOutcome.h"
#include "PathTarget.h"
#include "ScenarioPath.h"
#include "engine/ClassRegistry.h"
#include "engine/SceneGraph.h"

namespace kerbside::scenario {

class PathResolver {
  public:
    PathResolver(const SceneGraph& graph, const ClassRegistry& classes) : graph_(graph), classes_(classes) {}

    // Checks the names as far as the class tables know the types (through component references),
    // before the script runs. Refused or Ok.
    CommandOutcome Check(const ScenarioPath& path) const;
    CommandOutcome Resolve(const ScenarioPath& path, PathTarget& out) const;
    // The live components of that class, in scene order.
    std::vector<Component*> LiveComponents(const std::string& className) const;
    // The one live component a class head names (Class or Class#N).
    CommandOutcome ResolveClassHead(const ScenarioPath& path, Component*& out) const;

  private:
    CommandOutcome ResolveHead(const ScenarioPath& path, std::size_t& firstStep, PathTarget& out) const;
    CommandOutcome ResolveObjectHead(const ScenarioPath& path, PathTarget& out) const;
    CommandOutcome MemberOf(const ScenarioPath& path, std::size_t step, PathTarget& current) const;
    CommandOutcome IndexInto(const ScenarioPath& path, std::size_t step, PathTarget& current) const;
    CommandOutcome Dereference(const ScenarioPath& path, std::size_t step, PathTarget& current) const;

    const SceneGraph& graph_;
    const ClassRegistry& classes_;
};

}  // namespace kerbside::scenario
