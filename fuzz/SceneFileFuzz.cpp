// Scene text through the parser with the game's classes and real prefabs: every input ends in a
// scene or a SceneError, never a crash, a hang or memory without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/AdsClasses.h"
#include "engine/ClassRegistry.h"
#include "engine/EngineClasses.h"
#include "engine/SceneError.h"
#include "engine/SceneFileParser.h"
#include "progress/ProgressClasses.h"
#include "level/LevelClasses.h"
#include "menus/MenuClasses.h"
#include "results/ResultClasses.h"
#include "widgets/WidgetClasses.h"

namespace {

const kerbside::ClassRegistry& Classes() {
    static const kerbside::ClassRegistry classes = [] {
        kerbside::ClassRegistry registry;
        kerbside::RegisterEngineClasses(registry);
        for (const auto& layer : {kerbside::ProgressClasses(), kerbside::WidgetClasses(), kerbside::LevelClasses(), kerbside::ResultClasses(),
                                  kerbside::MenuClasses(), kerbside::AdsClasses()})
            for (const kerbside::ClassInfo* info : layer) registry.Add(*info);
        return registry;
    }();
    return classes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kerbside::SceneFileParser parser(Classes(), KERBSIDE_ASSETS "/prefabs");
    try {
        parser.ParseText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", "Fuzz");
    } catch (const kerbside::SceneError&) {
    }
    return 0;
}
