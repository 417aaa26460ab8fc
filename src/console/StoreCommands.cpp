// store clear|set|delete and expect store: the player's stored settings, as a fresh install or a
// returning player would have them.
#include <limits>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

// A key holds an int when two reads with different defaults agree.
bool HoldsInt(const SettingsStore& store, const std::string& key) {
    // A stored 7 reads as 7 both times. A read that falls back to its default gives 0 and then 1,
    // so it does not pass for an int. One read alone could not tell a stored 0 from the default 0.
    return store.HasKey(key) && store.GetInt(key, 0) == store.GetInt(key, 1);
}

// The store's side of a failure message. Strings get quotes, so a stored "5" and a stored 5 look
// different.
std::string Stored(const SettingsStore& store, const std::string& key) {
    if (!store.HasKey(key)) return "missing";
    if (HoldsInt(store, key)) return std::to_string(store.GetInt(key));
    std::string quoted = "\"";
    quoted.append(store.GetString(key)).append("\"");
    return quoted;
}

// The quotes choose the type: 12 is an integer and "12" a string. A bare word that is no integer
// is neither.
bool IsStoredValue(const ScriptWord& word) { return word.quoted || ArgumentRules::Integer(word).has_value(); }

CommandOutcome CheckClear(ScenarioContext&, const CommandArgs& args) {
    return ArgumentRules::Count(args, 0, 0, "store clear");
}

CommandOutcome Clear(ScenarioContext& context, const CommandArgs&) {
    context.Session().Store().DeleteAll();
    return CommandOutcome::Ok();
}

// Runs while the script is being read, before any line has taken effect, so it judges only the
// form of the arguments. The key may be any word.
CommandOutcome CheckSet(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "store set KEY INT|\"TEXT\"");
    if (!count.IsOk()) return count;
    if (!IsStoredValue(args[1]))
        return CommandOutcome::Refused("a stored value is a 32-bit integer or a quoted string, not " +
                                       args[1].text);
    return CommandOutcome::Ok();
}

// Relies on CheckSet having passed: both arguments exist, and an unquoted value is known to be an
// integer, so the optional is read without a test.
CommandOutcome Set(ScenarioContext& context, const CommandArgs& args) {
    SettingsStore& store = context.Session().Store();
    if (args[1].quoted)
        store.SetString(args[0].text, args[1].text);
    else
        store.SetInt(args[0].text, *ArgumentRules::Integer(args[1]));
    return CommandOutcome::Ok();
}

CommandOutcome CheckDelete(ScenarioContext&, const CommandArgs& args) {
    return ArgumentRules::Count(args, 1, 1, "store delete KEY");
}

CommandOutcome Delete(ScenarioContext& context, const CommandArgs& args) {
    // The line holds whether or not the key was there.
    context.Session().Store().DeleteKey(args[0].text);
    return CommandOutcome::Ok();
}

CommandOutcome CheckExpect(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "expect store KEY INT|\"TEXT\"|missing");
    if (!count.IsOk()) return count;
    // Only the bare word means absence; "missing" in quotes is an ordinary string to compare with.
    const bool missing = !args[1].quoted && args[1].text == "missing";
    if (!missing && !IsStoredValue(args[1]))
        return CommandOutcome::Refused("expect store takes an integer, a quoted string or missing, not " +
                                       args[1].text);
    return CommandOutcome::Ok();
}

// Compares type as well as value. With 5 stored as an integer, `expect store k 5` holds and
// `expect store k "5"` fails, and the other way round for a stored string. An absent key fails
// both forms, since each asks HasKey first, directly or through HoldsInt.
CommandOutcome Expect(ScenarioContext& context, const CommandArgs& args) {
    const SettingsStore& store = context.Session().Store();
    const std::string& key = args[0].text;
    // Quoted the same way as Stored does it, so the wanted and the actual value can be read side
    // by side.
    const std::string wanted = args[1].quoted ? "\"" + args[1].text + "\"" : args[1].text;
    bool holds = false;
    if (args[1].quoted)
        holds = store.HasKey(key) && !HoldsInt(store, key) && store.GetString(key) == args[1].text;
    else if (args[1].text == "missing")
        holds = !store.HasKey(key);
    else
        holds = HoldsInt(store, key) && store.GetInt(key) == *ArgumentRules::Integer(args[1]);
    if (holds) return CommandOutcome::Ok();
    return CommandOutcome::Expected("store " + key + " " + wanted, Stored(store, key));
}

}  // namespace

// Each entry gives the usage text, the check that ScriptParser calls while reading, and the action
// for the run itself. An action counts on its check, so the two must change together.
void AddStoreCommands(ScenarioCommands& commands) {
    commands.Add("store clear", {"store clear", CheckClear, Clear});
    commands.Add("store set", {"store set KEY INT|\"TEXT\"", CheckSet, Set});
    commands.Add("store delete", {"store delete KEY", CheckDelete, Delete});
    commands.Add("expect store", {"expect store KEY INT|\"TEXT\"|missing", CheckExpect, Expect});
}

}  // namespace kerbside::scenario
