// Text rendered by SDL2_ttf into textures, one per distinct string, pixel size, wrap width and
// alignment, kept while it is drawn and dropped after a few seconds unused, so a HUD whose
// numbers change every second does not grow without bound.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/UIText.h"

typedef struct _TTF_Font TTF_Font;

namespace kerbside {

struct TextTexture {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False with `error` set when the font cannot be opened.
    bool Open(const std::string& fontPath, std::string& error);
    // The texture for the text; width 0 when there is nothing to draw.
    const TextTexture& Get(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    // The width in pixels of the text's longest line, unwrapped.
    int LongestLine(const std::string& text, int pixelSize);
    // Called once per drawn frame: forgets what went unused for a while.
    void EndFrame();

  private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        TextTexture texture;
        long lastUsed = 0;
    };
    TextTexture Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    void UseSize(int pixelSize);

    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    TextTexture empty_;
};

}  // namespace kerbside
