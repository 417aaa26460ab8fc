/*
 * Copies the pixels of the framebuffer bound for reading out of OpenGL, then turns them over and
 * makes them opaque.
 */
#include "BackBuffer.h"

#include <algorithm>

#include "GlHeaders.h"

namespace kerbside {

std::vector<std::uint8_t> ReadBackBuffer(WindowSize size) {
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.width) *
                                       static_cast<std::size_t>(size.height) * 4);
    // Rows follow each other without padding, which the size of bottomUp counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(size.width) * 4;
    // OpenGL returns the bottom row first: at a height of 3, y 0 copies source row 2.
    for (int y = 0; y < size.height; ++y)
        std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(size.height - 1 - y), row,
                    topDown.data() + row * static_cast<std::size_t>(y));
    // The window's alpha is whatever blending left there; a screenshot is opaque.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

}  // namespace kerbside
