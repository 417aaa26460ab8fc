/*
 * Recolours a button every frame from texts already on screen. Either a label match or a price
 * above the balance makes it unavailable, and the button's first seen colour is remembered so that
 * it can be put back.
 */
#include "UnavailableLook.h"

#include <charconv>

#include "platform/ClassBuilder.h"

namespace kerbside {

namespace {

// A shown amount ("12345"); nothing readable counts as absent, and then the button stays as it is.
std::optional<long long> Amount(const UIText* text) {
    if (!text) return std::nullopt;
    long long value = 0;
    const std::string& digits = text->text;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number: "120 coins" stops early and "" has no digits, so both count
    // as absent.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

const ClassInfo& UnavailableLook::StaticClass() {
    static const ClassInfo info =
        DescribeClass<UnavailableLook>("UnavailableLook", [](ClassBuilder<UnavailableLook>& c) {
            c.Field("image", &UnavailableLook::image)
                .Field("label", &UnavailableLook::label)
                .Field("unavailableText", &UnavailableLook::unavailableText)
                .Field("price", &UnavailableLook::price)
                .Field("balance", &UnavailableLook::balance)
                .Field("unavailableColor", &UnavailableLook::unavailableColor);
        });
    return info;
}

bool UnavailableLook::Unavailable() const {
    const UIText* shown = label.Get();
    if (shown && !unavailableText.empty() && shown->text == unavailableText) return true;
    const auto cost = Amount(price.Get()), coins = Amount(balance.Get());
    // Both amounts must be readable, and an equal balance is enough: 500 against 500 stays
    // available, 501 against 500 does not.
    return cost && coins && *cost > *coins;
}

void UnavailableLook::Update() {
    UIImage* button = image.Get();
    if (!button) return;
    // Taken once, before the first overwrite below; taken later, it could pick up the unavailable
    // colour.
    if (!availableColor_) availableColor_ = button->color;
    button->color = Unavailable() ? unavailableColor : *availableColor_;
}

}  // namespace kerbside
