// Captures are read by other tools (the spectrogram script, players): the header must say what the
// data holds.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "../engine/TempFolder.h"
#include "audio/WavFile.h"

namespace kerbside::test {

namespace {

// Reads four bytes as a little-endian number, starting from the highest: 80 BB 00 00 gives 0xBB80,
// which is 48000. Without the cast to unsigned char, a byte such as 0x80 could be sign-extended
// and fill the upper bits with ones. The caller makes sure that at + 4 bytes exist.
std::uint32_t U32(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

TEST(WavFileTest, HeaderDescribesTheStereoSamplesThatFollowIt) {
    TempFolder folder;
    const std::string path = (folder.Path() / "capture.wav").string();
    // Three stereo frames that include both ends of the 16-bit range.
    const std::vector<std::int16_t> samples = {0, -1, 32767, -32768, 12, 34};
    std::string error;
    ASSERT_TRUE(WriteWav(path, samples, 2, 48000, error)) << error;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must be an ASSERT, since the reads below index into the bytes unchecked. Here the size is 44
    // + 12 = 56, so the RIFF size field holds 48.
    ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    // The channel count is only 16 bits wide; the mask drops the two bytes of the next field that
    // U32 reads along with it.
    EXPECT_EQ(U32(bytes, 22) & 0xffff, 2u);  // channels
    EXPECT_EQ(U32(bytes, 24), 48000u);       // frames a second
    EXPECT_EQ(U32(bytes, 28), 48000u * 4);   // bytes a second
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(U32(bytes, 40), samples.size() * 2);
    std::int16_t third = 0;
    // Skips the header and two samples of 2 bytes each to reach the third.
    std::memcpy(&third, bytes.data() + 44 + 4, 2);
    EXPECT_EQ(third, 32767);

    EXPECT_FALSE(WriteWav((folder.Path() / "no-such-folder" / "x.wav").string(), samples, 2, 48000, error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos);
}

}  // namespace kerbside::test
