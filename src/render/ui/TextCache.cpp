/*
 * Turns strings into one-channel coverage textures and keeps them between frames. Get looks a
 * string up and calls Render on a miss, stamping the entry with the current frame; EndFrame
 * advances that count and deletes entries whose stamp is too old. Open has to succeed before text
 * is measured or rendered, since both use its one font and set its size through UseSize.
 * Rendering, eviction and destruction call OpenGL, so the context must be current for them.
 */
#include "TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "render/window/GlHeaders.h"

namespace kerbside {

namespace {

constexpr long kFramesKeptUnused = 300;
constexpr int kLargestPixelSize = 400;

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture.texture);
    // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    if (font_) TTF_CloseFont(font_);
    if (TTF_WasInit()) TTF_Quit();
}

bool TextCache::Open(const std::string& fontPath, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    font_ = TTF_OpenFont(fontPath.c_str(), 32);
    if (!font_) {
        error = "cannot open the font " + fontPath + ": " + TTF_GetError();
        return false;
    }
    fontSize_ = 32;
    return true;
}

// The reference stays good while the entry lives, since a map does not move its elements; EndFrame
// may end that.
const TextTexture& TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    if (text.empty() || pixelSize < 1) return empty_;
    // Capped before the key is made, so sizes 400 and 500 share one texture.
    pixelSize = std::min(pixelSize, kLargestPixelSize);
    Key key{text, pixelSize, wrapWidth, static_cast<int>(align)};
    auto found = entries_.find(key);
    // A failed render is stored too, with a width of 0, so it is not tried again on each frame
    // that asks for it.
    if (found == entries_.end())
        found = entries_.emplace(key, Entry{Render(text, pixelSize, wrapWidth, align), frame_}).first;
    found->second.lastUsed = frame_;
    return found->second.texture;
}

void TextCache::UseSize(int pixelSize) {
    if (pixelSize == fontSize_) return;
    TTF_SetFontSize(font_, pixelSize);
    fontSize_ = pixelSize;
}

int TextCache::LongestLine(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize < 1) return 0;
    UseSize(std::min(pixelSize, kLargestPixelSize));
    int longest = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        // The last line ends with the string, which puts the next start past the size and ends the
        // loop; empty lines are not measured.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        int width = 0, height = 0;
        if (end > from && TTF_SizeUTF8(font_, text.substr(from, end - from).c_str(), &width, &height) == 0)
            longest = std::max(longest, width);
        from = end + 1;
    }
    return longest;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    UseSize(pixelSize);
    TTF_SetFontWrappedAlign(font_, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
    // White leaves the alpha channel as the coverage. A wrap width of 0 breaks at line breaks
    // alone, so a negative width means no wrapping.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           std::max(wrapWidth, 0));
    if (!rendered) return {};
    // Only the coverage is kept, one byte a pixel instead of four: the UI draws text in its own
    // colour and reads the coverage from the red channel (WebGL has no texture swizzle).
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return {};
    std::vector<unsigned char> coverage(static_cast<std::size_t>(argb->w) *
                                        static_cast<std::size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        // The surface's rows may be padded, so each is found by its pitch, while the coverage is
        // packed without gaps.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) +
                     static_cast<std::size_t>(x)] = static_cast<unsigned char>(row[x] >> 24);
    }
    TextTexture result{0, argb->w, argb->h};
    SDL_FreeSurface(argb);
    glGenTextures(1, &result.texture);
    glBindTexture(GL_TEXTURE_2D, result.texture);
    // Text is drawn at its own pixel size, so nearest sampling is exact and keeps it crisp; a
    // software renderer samples a linearly filtered texture several times slower, and stalls on
    // anisotropy. No mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of one byte a pixel need not be multiples of 4: at the default alignment a row 5 wide
    // would be read as 8 bytes, skewing the picture. The default is put back for other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, result.width, result.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return result;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 goes once the count reaches 311.
        if (frame_ - it->second.lastUsed > kFramesKeptUnused) {
            glDeleteTextures(1, &it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace kerbside
