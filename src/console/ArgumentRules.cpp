/*
 * Turns script words into values, and paths into objects, for the commands' checks and runs. The
 * literal readers go through ScriptLiteral and give an empty optional for a word of the wrong
 * kind, which leaves the wording of the refusal to the caller. Path work is layered: ParsePath
 * judges syntax alone, CheckPath and Resolve hand the parsed path to the context, and
 * ResolveObject builds on Resolve. The first outcome that is not Ok ends the chain and is returned
 * unchanged.
 */
#include "ArgumentRules.h"

#include "ScenarioContext.h"
#include "ScriptLiteral.h"

namespace kerbside::scenario {

CommandOutcome ArgumentRules::Count(const CommandArgs& args, std::size_t min, std::size_t max,
                                    const std::string& usage) {
    if (args.size() < min || args.size() > max) return CommandOutcome::Refused("usage: " + usage);
    return CommandOutcome::Ok();
}

std::optional<int> ArgumentRules::Integer(const ScriptWord& word) {
    const ScriptLiteral literal = ScriptLiteral::Parse(word);
    if (!literal.IsInteger()) return std::nullopt;
    return literal.Integer();
}

std::optional<double> ArgumentRules::Number(const ScriptWord& word) {
    const ScriptLiteral literal = ScriptLiteral::Parse(word);
    // A number written with a tolerance is turned down too, since the bare double could not carry
    // it.
    if (literal.GetKind() != ScriptLiteral::Kind::Number || literal.Tolerance()) return std::nullopt;
    return literal.Number();
}

std::optional<bool> ArgumentRules::Flag(const ScriptWord& word) {
    const ScriptLiteral literal = ScriptLiteral::Parse(word);
    if (literal.GetKind() != ScriptLiteral::Kind::Bool) return std::nullopt;
    return literal.Flag();
}

CommandOutcome ArgumentRules::ParsePath(const ScriptWord& word, std::optional<ScenarioPath>& out) {
    std::string error;
    out = ScenarioPath::Parse(word.text, error);
    return out ? CommandOutcome::Ok() : CommandOutcome::Refused(error);
}

CommandOutcome ArgumentRules::CheckPath(ScenarioContext& context, const ScriptWord& word) {
    std::optional<ScenarioPath> path;
    CommandOutcome parsed = ParsePath(word, path);
    // Dereferences the path only after an Ok parse, as a refused one leaves it empty.
    return parsed.IsOk() ? context.Paths().Check(*path) : parsed;
}

CommandOutcome ArgumentRules::Resolve(ScenarioContext& context, const ScriptWord& word, PathTarget& out) {
    std::optional<ScenarioPath> path;
    CommandOutcome parsed = ParsePath(word, path);
    return parsed.IsOk() ? context.Paths().Resolve(*path, out) : parsed;
}

CommandOutcome ArgumentRules::ResolveObject(ScenarioContext& context, const ScriptWord& word,
                                            GameObject*& out) {
    PathTarget target;
    CommandOutcome resolved = Resolve(context, word, target);
    if (!resolved.IsOk()) return resolved;
    if (target.IsField()) {
        const FieldKind kind = target.Type().kind;
        // A field must be a single object or component reference; an array is refused whatever its
        // kind.
        if (target.Type().isArray || (kind != FieldKind::ObjectRef && kind != FieldKind::ComponentRef))
            return CommandOutcome::Refused(word.text + " names a value, not an object");
    }
    out = target.ObjectOf();
    // A well-formed path can still end on an empty reference, so this is Failed (exit 1), not
    // Refused (exit 2).
    if (!out) return CommandOutcome::Expected(word.text + " to refer to an object", "none");
    return CommandOutcome::Ok();
}

}  // namespace kerbside::scenario
