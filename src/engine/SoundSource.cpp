/*
 * Passes the current sound, gain and pitch to the world's sound player at each Update, so a
 * changed field takes effect without a separate call, and passes zero gain on disable.
 */
#include "SoundSource.h"

#include "platform/ClassBuilder.h"
#include "platform/SoundPlayer.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& SoundSource::StaticClass() {
    // Built on the first call only; later calls return a reference to the same object.
    static const ClassInfo info = DescribeClass<SoundSource>("SoundSource", [](ClassBuilder<SoundSource>& c) {
        c.Field("sound", &SoundSource::sound)
            .Field("gain", &SoundSource::gain)
            .Field("pitch", &SoundSource::pitch);
    });
    return info;
}

void SoundSource::Update() { world().Sound().SetLoop(sound, Owner(), gain, pitch); }

// The zero is passed in place of the gain field, which keeps its value for the next Update.
void SoundSource::OnDisable() { world().Sound().SetLoop(sound, Owner(), 0); }

}  // namespace kerbside
