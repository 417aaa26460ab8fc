/*
 * Steps an index through a list of options, with the settings store as the only place the choice
 * is kept. Each step reads the current index, wraps the new one into the list, stores it and
 * refreshes the label.
 */
#include "StoredSettingChoice.h"

#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& StoredSettingChoice::StaticClass() {
    static const ClassInfo info =
        DescribeClass<StoredSettingChoice>("StoredSettingChoice", [](ClassBuilder<StoredSettingChoice>& c) {
            c.Field("key", &StoredSettingChoice::key)
                .Field("options", &StoredSettingChoice::options)
                .Field("label", &StoredSettingChoice::label)
                .Field("defaultIndex", &StoredSettingChoice::defaultIndex)
                .Method("Next", &StoredSettingChoice::Next)
                .Method("Previous", &StoredSettingChoice::Previous);
        });
    return info;
}

void StoredSettingChoice::Start() { Show(); }

// A default index outside the options must not step past the edge of an int.
void StoredSettingChoice::Next() { Choose(std::int64_t{Chosen()} + 1); }

void StoredSettingChoice::Previous() { Choose(std::int64_t{Chosen()} - 1); }

int StoredSettingChoice::Chosen() const {
    const int count = static_cast<int>(options.size());
    const int stored = world().Store().GetInt(key, defaultIndex);
    // The default is returned unchecked, so callers must cope with an index outside the options.
    return stored >= 0 && stored < count ? stored : defaultIndex;
}

void StoredSettingChoice::Choose(std::int64_t index) {
    const auto count = static_cast<std::int64_t>(options.size());
    // With no options the remainder below would divide by zero.
    if (count == 0) return;
    // C++ remainders keep the sign, hence the added count: with 3 options, -1 gives -1, then 2,
    // the last option; 3 gives 0, then 3, then 0.
    world().Store().SetInt(key, static_cast<std::int32_t>((index % count + count) % count));
    Show();
}

void StoredSettingChoice::Show() {
    const int chosen = Chosen();
    // A default outside the options leaves the label's text as it was.
    if (chosen >= 0 && chosen < static_cast<int>(options.size()))
        label->text = options[static_cast<std::size_t>(chosen)];
}

}  // namespace kerbside
