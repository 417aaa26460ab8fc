/*
 * Turns the text of a planned ad load into a LoadOutcome, or nullopt when the text breaks the
 * format. The one-argument Parse splits at the first colon and hands both halves to the
 * two-argument one, which matches the word and fits the message to it.
 */
#include "LoadOutcome.h"

namespace kerbside::adsim {

namespace {

std::optional<LoadOutcome::Result> ParseResult(std::string_view word) {
    using Result = LoadOutcome::Result;
    if (word == "fill") return Result::Fill;
    if (word == "no-fill") return Result::NoFill;
    if (word == "error") return Result::Error;
    if (word == "error-with-ad") return Result::ErrorWithAd;
    return std::nullopt;
}

}  // namespace

std::optional<LoadOutcome> LoadOutcome::Parse(std::string_view word, std::string message) {
    auto result = ParseResult(word);
    if (!result) return std::nullopt;
    LoadOutcome outcome{*result, {}};
    // A message beside fill or no-fill fails the parse rather than being dropped.
    if (outcome.DeliversError())
        outcome.message = message.empty() ? std::string(kDefaultErrorMessage) : std::move(message);
    else if (!message.empty())
        return std::nullopt;
    return outcome;
}

std::optional<LoadOutcome> LoadOutcome::Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return Parse(text, "");
    std::string message(text.substr(colon + 1));
    // "error:" fails here; passed on, its empty message would become the default one.
    if (message.empty()) return std::nullopt;
    return Parse(text.substr(0, colon), std::move(message));
}

}  // namespace kerbside::adsim
