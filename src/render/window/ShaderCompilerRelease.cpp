#include "ShaderCompilerRelease.h"

#include "GlHeaders.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kerbside {

bool ShaderCompilerRelease::Due(int buildsSoFar) {
    if (buildsSoFar != buildsSeen_) {
        buildsSeen_ = buildsSoFar;
        quietFrames_ = 0;
        held_ = true;
        return false;
    }
    if (!held_ || ++quietFrames_ < kQuietFrames) return false;
    held_ = false;
    return true;
}

void ShaderCompilerRelease::Release() {
    glReleaseShaderCompiler();
#if defined(__GLIBC__)
    // The library is thousands of small blocks spread through the heap: freed, they stay resident
    // until the C library is asked to give back the pages between the blocks still in use.
    malloc_trim(0);
#endif
}

}  // namespace kerbside
