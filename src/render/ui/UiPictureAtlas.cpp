#include "UiPictureAtlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "UiPictureShapes.h"
#include "render/window/GlHeaders.h"

namespace kerbside {

UiPictureAtlas::~UiPictureAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void UiPictureAtlas::Init() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads a cell only once its picture is drawn, so the empty cells need no content.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCell * kCells, kCell, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
}

// Texel centres reach the cell's edges (-1 and 1), which the shader never samples past, so a
// smoothed sample never mixes in the neighbouring picture.
void UiPictureAtlas::Prepare(UiPicture picture) {
    const auto index = static_cast<std::size_t>(picture);
    if (index >= filled_.size() || filled_[index]) return;
    filled_[index] = true;
    std::vector<unsigned char> cell(static_cast<std::size_t>(kCell) * kCell);
    constexpr float kTexelsToUnits = 2.0f / (kCell - 1);
    for (int row = 0; row < kCell; ++row)
        for (int column = 0; column < kCell; ++column) {
            const Point2 p{column * kTexelsToUnits - 1, row * kTexelsToUnits - 1};
            const float value = std::clamp(0.5f - PictureDistance(picture, p) * kDistanceScale, 0.0f, 1.0f);
            cell[static_cast<std::size_t>(row) * kCell + static_cast<std::size_t>(column)] =
                static_cast<unsigned char>(std::lround(value * 255));
        }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int>(index) * kCell, 0, kCell, kCell, GL_RED,
                    GL_UNSIGNED_BYTE, cell.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace kerbside
