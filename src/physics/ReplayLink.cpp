/*
 * Turns a replay into link text and back. Encoding packs the fields into bytes in one fixed order,
 * then deflates them and writes base64; decoding undoes those stages in reverse, and a failure at
 * one of them leaves no replay. The bytes carry no field names, so each pack function and its
 * unpack twin must read and write the same fields in the same order, and a change of layout needs
 * a new form number. Bounds on the values themselves are left mostly to the replay file's reader,
 * which has the last word.
 */
#include "ReplayLink.h"

#include <cmath>
#include <cstdint>

#include "ByteCoding.h"
#include "ReplayFile.h"

namespace kerbside {

namespace {

// The binary form's own version, before the physics version. Form 1 had no start scene: it carried
// only drives from boot, and a level's drive lost where it starts.
constexpr std::uint8_t kFormat = 2;
// Still read: its bytes end after the steps, so Unpack skips UnpackStart and the start fields keep
// their defaults.
constexpr std::uint8_t kFormatFromBoot = 1;

class Packer {
  public:
    // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 goes out as
    // 0xAC 0x02. The last byte is written outside the loop, so zero still takes one byte.
    void Number(std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) bytes_.push_back(static_cast<char>((value & 0x7f) | 0x80));
        bytes_.push_back(static_cast<char>(value));
    }
    // Folds the sign into the lowest bit, so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3. Cast as it stands, -1 would fill ten bytes.
    void Signed(std::int64_t value) {
        Number((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Text(const std::string& text) {
        Number(text.size());
        bytes_ += text;
    }
    const std::string& Bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads what Packer wrote; once anything is missing or out of range it stays failed.
class Unpacker {
  public:
    // Only a view is kept, so the bytes must outlive the Unpacker.
    explicit Unpacker(std::string_view bytes) : bytes_(bytes) {}
    // Reads ten bytes at most, the length of a full 64-bit value. Running out of bytes, or a tenth
    // byte that still promises more, marks the reader failed and gives 0.
    std::uint64_t Number() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) break;
            const auto byte = static_cast<std::uint8_t>(bytes_[at_++]);
            value |= std::uint64_t{byte & 0x7fu} << shift;
            if (!(byte & 0x80)) return value;
        }
        failed_ = true;
        return 0;
    }
    // Undoes Packer's folding: raw 3 gives 1 ^ -1, which is -2.
    std::int64_t Signed() {
        const std::uint64_t raw = Number();
        return static_cast<std::int64_t>(raw >> 1) ^ -static_cast<std::int64_t>(raw & 1);
    }
    std::uint8_t Byte() {
        if (at_ < bytes_.size()) return static_cast<std::uint8_t>(bytes_[at_++]);
        failed_ = true;
        return 0;
    }
    std::string Text(std::size_t most) {
        const std::uint64_t size = Number();
        // The size is compared with what is left rather than added to at_, because a huge size
        // would overflow the sum; at_ never passes the end, so the subtraction cannot wrap.
        if (size > most || size > bytes_.size() - at_) {
            failed_ = true;
            return "";
        }
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        return text;
    }
    // True when everything was read and nothing is left over.
    bool Whole() const { return !failed_ && at_ == bytes_.size(); }
    bool Failed() const { return failed_; }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

constexpr std::size_t kLongestText = 64;
constexpr std::size_t kLongestKey = 256;

void PackSteps(const std::vector<Replay::Step>& steps, Packer& out) {
    // The number of runs goes ahead of the runs, so a first pass counts them by the same equality
    // the second pass uses.
    std::size_t runs = 0;
    for (std::size_t i = 0; i < steps.size(); ++runs)
        for (const Replay::Step& first = steps[i]; i < steps.size() && steps[i] == first;) ++i;
    out.Number(runs);
    // UnpackSteps starts from four zeros, so a default Step has to be all zero for the first run's
    // differences to add up.
    Replay::Step before;
    for (std::size_t i = 0; i < steps.size();) {
        std::size_t end = i + 1;
        while (end < steps.size() && steps[end] == steps[i]) ++end;
        const Replay::Step& step = steps[i];
        // The place in this array is the field's bit in the mask and its index in UnpackSteps.
        const std::uint8_t now[4] = {static_cast<std::uint8_t>(step.throttle), step.brake,
                                     static_cast<std::uint8_t>(step.steer), step.flags};
        const std::uint8_t was[4] = {static_cast<std::uint8_t>(before.throttle), before.brake,
                                     static_cast<std::uint8_t>(before.steer), before.flags};
        // From all zeros, forty steps with only the throttle at 127 give the mask 1 and the word
        // 40 * 16 + 1 = 641: two bytes, then one byte of difference.
        std::uint8_t changed = 0;
        for (int field = 0; field < 4; ++field)
            if (now[field] != was[field]) changed |= static_cast<std::uint8_t>(1u << field);
        // The fields that changed ride in the count's low bits: most runs cost two bytes.
        out.Number((std::uint64_t{end - i} << 4) | changed);
        // Differences wrap at 256 and the reader's sums wrap back: a steer going from 0 to -3
        // sends 253, which read as a signed byte is -3 again.
        for (int field = 0; field < 4; ++field)
            if (changed & (1u << field)) out.Byte(static_cast<std::uint8_t>(now[field] - was[field]));
        before = step;
        i = end;
    }
}

bool UnpackSteps(Unpacker& in, std::vector<Replay::Step>& steps) {
    const std::uint64_t runs = in.Number();
    // A run holds at least one step, so more runs than steps allowed cannot be a drive.
    if (runs > ReplayFile::kMostSteps) return false;
    std::uint8_t value[4] = {};
    for (std::uint64_t run = 0; run < runs && !in.Failed(); ++run) {
        const std::uint64_t word = in.Number();
        const std::uint64_t count = word >> 4;
        // A few bytes can claim an enormous run, so the total is checked before the vector grows.
        // A failed read gives the count 0 and ends here too.
        if (count == 0 || count > ReplayFile::kMostSteps - steps.size()) return false;
        for (int field = 0; field < 4; ++field)
            if (word & (1u << field)) value[field] = static_cast<std::uint8_t>(value[field] + in.Byte());
        const Replay::Step step{static_cast<std::int8_t>(value[0]), value[1],
                                static_cast<std::int8_t>(value[2]), value[3]};
        steps.insert(steps.end(), static_cast<std::size_t>(count), step);
    }
    // Catches a difference byte missing from the last run, which was read as 0.
    return !in.Failed();
}

// Where a level's drive starts: its scene, its clocks and the stored progress it began on.
void PackStart(const Replay& replay, Packer& out) {
    out.Text(replay.startScene);
    out.Number(static_cast<std::uint64_t>(replay.startTicks));
    out.Number(static_cast<std::uint64_t>(replay.startUnscaledTicks));
    out.Number(replay.store.size());
    for (const Replay::Stored& stored : replay.store) {
        out.Text(stored.key);
        out.Byte(stored.isText ? 1 : 0);
        if (stored.isText)
            out.Text(stored.text);
        else
            out.Signed(stored.number);
    }
}

bool UnpackStart(Unpacker& in, Replay& replay) {
    replay.startScene = in.Text(kLongestText);
    // Clearing the top bit keeps the clocks from turning negative in the cast.
    replay.startTicks = static_cast<std::int64_t>(in.Number() & 0x7fffffffffffffffull);
    replay.startUnscaledTicks = static_cast<std::int64_t>(in.Number() & 0x7fffffffffffffffull);
    const std::uint64_t stored = in.Number();
    if (stored > ReplayFile::kMostStored) return false;
    for (std::uint64_t i = 0; i < stored && !in.Failed(); ++i) {
        Replay::Stored value;
        value.key = in.Text(kLongestKey);
        value.isText = in.Byte() == 1;
        // Only one of the two values follows the flag, as PackStart wrote it; a text leaves the
        // number 0, which passes the range check below.
        const std::int64_t number = value.isText ? 0 : in.Signed();
        if (value.isText) value.text = in.Text(kLongestText);
        // Checked before the narrowing, since a number cut down to int could look valid to the
        // later reader.
        if (number < INT32_MIN || number > INT32_MAX) return false;
        value.number = static_cast<int>(number);
        replay.store.push_back(value);
    }
    return !in.Failed();
}

std::string Pack(const Replay& replay) {
    Packer out;
    out.Byte(kFormat);
    out.Number(static_cast<std::uint64_t>(replay.physicsVersion));
    out.Number(static_cast<std::uint64_t>(replay.level));
    out.Number(static_cast<std::uint64_t>(replay.bus));
    out.Number(replay.seed);
    out.Number(static_cast<std::uint64_t>(replay.frameTicks));
    out.Number(replay.frames);
    out.Text(replay.outcome.result);
    // Whole milliseconds: 83.4567 s is sent as 83457 and comes back as 83.457.
    out.Number(static_cast<std::uint64_t>(std::llround(replay.outcome.seconds * 1000)));
    out.Signed(replay.outcome.health);
    out.Number(static_cast<std::uint64_t>(replay.outcome.stars));
    out.Number(replay.outcome.stateHash);
    out.Number(replay.presses.size());
    std::uint32_t frame = 0;
    for (const Replay::Press& press : replay.presses) {
        // Each press sends the frames since the one before: presses at 100, 130 and 130 send 100,
        // 30 and 0.
        out.Number(press.frame - frame);
        frame = press.frame;
        out.Text(press.method);
        out.Number(press.hasArgument ? 1 : 0);
        if (press.hasArgument) out.Signed(press.argument);
    }
    PackSteps(replay.steps, out);
    PackStart(replay, out);
    return out.Bytes();
}

// What the bytes hold, read without judging the values; the replay text's reader judges them.
std::optional<Replay> Unpack(std::string_view bytes) {
    Unpacker in(bytes);
    const std::uint8_t format = in.Byte();
    if (format != kFormat && format != kFormatFromBoot) return std::nullopt;
    Replay replay;
    // The masks here keep each value within its type and not negative, so the casts cannot change
    // it further.
    replay.physicsVersion = static_cast<int>(in.Number() & 0x7fffffff);
    replay.level = static_cast<int>(in.Number() & 0x7fffffff);
    replay.bus = static_cast<int>(in.Number() & 0x7fffffff);
    replay.seed = static_cast<std::uint32_t>(in.Number());
    replay.frameTicks = static_cast<std::int64_t>(in.Number() & 0x7fffffffffffull);
    replay.frames = static_cast<std::uint32_t>(in.Number());
    replay.outcome.result = in.Text(kLongestText);
    replay.outcome.seconds = static_cast<double>(in.Number() & 0xffffffffffull) / 1000;
    // The remainder keeps the health within 99999 either side of zero, so it fits an int.
    replay.outcome.health = static_cast<int>(in.Signed() % 100000);
    replay.outcome.stars = static_cast<int>(in.Number() & 0xff);
    replay.outcome.stateHash = in.Number();
    const std::uint64_t presses = in.Number();
    // Refused before the loop, so a false count cannot make the list grow.
    if (presses > ReplayFile::kMostPresses) return std::nullopt;
    std::uint32_t frame = 0;
    for (std::uint64_t i = 0; i < presses && !in.Failed(); ++i) {
        Replay::Press press;
        frame += static_cast<std::uint32_t>(in.Number());
        press.frame = frame;
        press.method = in.Text(kLongestText);
        press.hasArgument = in.Number() == 1;
        if (press.hasArgument) press.argument = static_cast<int>(in.Signed() % 10000000);
        replay.presses.push_back(press);
    }
    if (!UnpackSteps(in, replay.steps)) return std::nullopt;
    if (format == kFormat && !UnpackStart(in, replay)) return std::nullopt;
    // The header's reads go unchecked until here, where an earlier failure or bytes left over
    // refuse the whole.
    if (!in.Whole()) return std::nullopt;
    return replay;
}

}  // namespace

std::string ReplayLink::Encode(const Replay& replay) {
    return byte_coding::ToBase64(byte_coding::Deflate(Pack(replay)), byte_coding::Base64::Url);
}

std::optional<Replay> ReplayLink::Decode(std::string_view link, std::string& error) {
    if (const std::size_t key = link.find(kFragmentKey); key != std::string_view::npos)
        link.remove_prefix(key + kFragmentKey.size());
    if (link.empty()) {
        error = "the link holds no drive";
        return std::nullopt;
    }
    // Measured without the key and before decoding, which bounds the work a pasted text can cause.
    if (link.size() > kMostChars) {
        error = "the link is longer than any drive's";
        return std::nullopt;
    }
    // Each stage runs only when the one before gave a result, so all their failures share one
    // message.
    const std::optional<std::string> packed = byte_coding::FromBase64(link, byte_coding::Base64::Url);
    const std::optional<std::string> bytes =
        packed ? byte_coding::Inflate(*packed, kMostUnpackedBytes) : std::nullopt;
    const std::optional<Replay> replay = bytes ? Unpack(*bytes) : std::nullopt;
    if (!replay) {
        error = "the link is damaged (cut short or changed); ask for it again";
        return std::nullopt;
    }
    // Comes before the check of values, so a drive from another physics version is refused for
    // that reason first.
    if (replay->physicsVersion != Replay::kPhysicsVersion) {
        error = "the drive was made by another version of the game (physics " +
                std::to_string(replay->physicsVersion) + "; this one has " +
                std::to_string(Replay::kPhysicsVersion) + ")";
        return std::nullopt;
    }
    // Its values held to the bounds a replay file keeps, by the file's own reader.
    std::string why;
    // The parsed copy is what the caller gets, so a drive from a link equals the same drive read
    // from a file.
    std::optional<Replay> checked = ReplayFile::Parse(ReplayFile::Write(*replay), why);
    if (!checked) error = "the link's drive is not a drive: " + why;
    return checked;
}

}  // namespace kerbside
