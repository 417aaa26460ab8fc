// How one ad load ends: with an ad, with neither ad nor error (no fill), with an error, or with an
// error and an ad at once (a faulty network SDK; the game must trust the error).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbside::adsim {

struct LoadOutcome {
    enum class Result { Fill, NoFill, Error, ErrorWithAd };

    Result result = Result::Fill;
    std::string message;  // of Error and ErrorWithAd

    bool DeliversAd() const { return result == Result::Fill || result == Result::ErrorWithAd; }
    bool DeliversError() const { return result == Result::Error || result == Result::ErrorWithAd; }

    static constexpr std::string_view kDefaultErrorMessage = "Internal error.";
    // "fill", "no-fill", "error", "error-with-ad", the last two optionally followed by ":MESSAGE".
    static std::optional<LoadOutcome> Parse(std::string_view text);
    // Parses a result word with a separate message (the scenario form: error "MESSAGE").
    static std::optional<LoadOutcome> Parse(std::string_view word, std::string message);
};

}  // namespace kerbside::adsim
