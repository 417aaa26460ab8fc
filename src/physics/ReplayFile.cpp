/*
 * Turns a Replay into lines of text and back, refusing text that breaks the format. Writing puts
 * out the single-valued fields, then settings, presses and the steps as deflated base64, between a
 * fixed first and last line. Parsing checks size and both end lines first, then hands each line to
 * a Reader, which fills the Replay as it goes. Steps may also come as readable runs, which writing
 * does not produce. What depends on several lines, unpacking included, waits until all are read,
 * and any failure gives no Replay, only an error text.
 */
#include "ReplayFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string_view>

#include "ByteCoding.h"

namespace kerbside {

namespace {

// Also bounds result and scene names, each word of a stored key and a stored setting's value.
constexpr std::size_t kLongestMethod = 64;
constexpr std::size_t kPackedPerLine = 76;  // base64 characters on one "packed" line
constexpr int kLanes = 4;                   // throttle, brake, steering, flags

// Each field of every step less the previous step's, one field after another (all the throttles,
// then all the brakes, ...), deflated: a bus driven smoothly changes its fields by little and
// seldom, which deflate keeps in a few bits a step.
std::string PackSteps(const std::vector<Replay::Step>& steps) {
    // Step i of a lane lies at lane * steps.size() + i. Two steps with throttles 10 and 12 and all
    // else 0 give the eight bytes 10, 2, 0, 0, 0, 0, 0, 0.
    std::string lanes(steps.size() * kLanes, '\0');
    // Starts as all zeros, so the first step is stored as its own values; UnpackSteps starts its
    // sums from zero to match.
    Replay::Step before;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Replay::Step& step = steps[i];
        // A change can need more than a byte, but only its low eight bits are kept, and adding
        // modulo 256 restores the value: brake 255 to 0 is -255, stored as 1, and 255 + 1 wraps
        // back to 0.
        const int changes[kLanes] = {step.throttle - before.throttle, step.brake - before.brake,
                                     step.steer - before.steer, step.flags - before.flags};
        for (int lane = 0; lane < kLanes; ++lane)
            lanes[lane * steps.size() + i] = static_cast<char>(static_cast<std::uint8_t>(changes[lane]));
        before = step;
    }
    return byte_coding::Deflate(lanes);
}

bool UnpackSteps(const std::string& deflated, std::size_t count, std::vector<Replay::Step>& steps) {
    // Exactly `count` steps' lanes: a stream that ends early, runs on, or fails its check is damaged.
    const std::optional<std::string> inflated = byte_coding::Inflate(deflated, count * kLanes);
    // The size must be right before any lane is read, since the indexing below relies on count *
    // kLanes bytes.
    if (!inflated || inflated->size() != count * kLanes) return false;
    const std::string& lanes = *inflated;
    const auto at = [&](int lane, std::size_t i) {
        return static_cast<std::uint8_t>(lanes[lane * count + i]);
    };
    std::uint8_t value[kLanes] = {};
    for (std::size_t i = 0; i < count; ++i) {
        // Running sums per lane undo the differences; the cast back to a byte makes them wrap just
        // as the stored changes did.
        for (int lane = 0; lane < kLanes; ++lane)
            value[lane] = static_cast<std::uint8_t>(value[lane] + at(lane, i));
        const Replay::Step step{static_cast<std::int8_t>(value[0]), value[1],
                                static_cast<std::int8_t>(value[2]), value[3]};
        // A byte can hold -128 and flag bits above kAllFlags, which the readable form refuses too.
        // Brake needs no test, as all of 0 to 255 is valid. Steps appended before a failure stay
        // in `steps`, so the caller has to drop them.
        if (step.throttle == -128 || step.steer == -128 || step.flags > Replay::Step::kAllFlags) return false;
        steps.push_back(step);
    }
    return true;
}

void WriteSteps(const std::vector<Replay::Step>& steps, std::string& out) {
    // No steps means no lines at all: the reader takes a "packed-steps" count from 1 up, so a
    // count of 0 would be refused.
    if (steps.empty()) return;
    out += "packed-steps " + std::to_string(steps.size()) + "\n";
    const std::string text = byte_coding::ToBase64(PackSteps(steps), byte_coding::Base64::Padded);
    // The last piece is whatever remains: 100 characters become one line of 76 and one of 24.
    for (std::size_t i = 0; i < text.size(); i += kPackedPerLine)
        out += "packed " + text.substr(i, kPackedPerLine) + "\n";
}

// A whole decimal number within [low, high], nothing around it.
bool ReadInteger(const std::string& text, long long low, long long high, long long& value) {
    // Twenty characters hold a minus sign and the 19 digits of the largest 64-bit number.
    if (text.empty() || text.size() > 20) return false;
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    // Checked before strtoll, which by itself would skip leading blanks, take a plus sign and stop
    // quietly at the first stray character. A lone "-" fails here as well.
    if (digits == text.size() || text.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise count against this number. `value` is overwritten even when the range test then
    // fails.
    errno = 0;
    value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0 && value >= low && value <= high;
}

bool ReadHash(const std::string& text, std::uint64_t& hash) {
    // Exactly the form Write gives: 16 lower-case digits, zeros in front. That is 64 bits, so the
    // conversion cannot overflow.
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
    hash = std::strtoull(text.c_str(), nullptr, 16);
    return true;
}

// Whole seconds, a point and milliseconds, as written: a time of more digits would not be the one a
// drive is compared with.
bool ReadSeconds(const std::string& text, double& seconds) {
    const std::size_t point = text.find('.');
    // In "12.345" the point is at 2 and 6 - 2 = 4, the point and three digits. The first non-digit
    // has to be that point, which rules out signs and blanks, and nothing but digits may follow
    // it.
    if (text.size() > 16 || point == 0 || point == std::string::npos || text.size() - point != 4 ||
        text.find_first_not_of("0123456789") != point ||
        text.find_first_not_of("0123456789", point + 1) != std::string::npos)
        return false;
    seconds = std::strtod(text.c_str(), nullptr);
    return true;
}

bool IsMethodName(const std::string& text) {
    if (text.empty() || text.size() > kLongestMethod) return false;
    // The cast matters because isalnum is undefined for negative char values. With no blanks
    // allowed, a name stays one word when its line is split.
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// A stored setting's key: a method name with dots between its words ("VehicleController.mode").
bool IsStoredKey(const std::string& text) {
    std::stringstream words(text);
    std::size_t count = 0;
    // An empty word, as in "a..b", fails as a method name. getline yields no empty word after a
    // final dot, so that is tested separately below, after the count has ruled out an empty text.
    for (std::string word; std::getline(words, word, '.'); ++count)
        if (!IsMethodName(word)) return false;
    return count > 0 && text.back() != '.';
}

// "[COUNT*]T,B,S,F", each of T, B, S, F empty or left out when it is the previous step's.
bool ReadRun(const std::string& word, std::uint32_t room, std::vector<Replay::Step>& steps) {
    const std::size_t star = word.find('*');
    long long count = 1;
    // After a step of 10,0,0,1 the run "3*,,-5" adds three steps of 10,0,-5,1, and "3*" alone
    // repeats the last step three times. The count may not exceed `room`, the steps still allowed.
    if (star != std::string::npos && !ReadInteger(word.substr(0, star), 1, room, count)) return false;
    // A run without a count never had its 1 held against `room`, so a full list is caught here.
    if (room == 0) return false;
    std::vector<std::string> fields;
    const std::string list = word.substr(star == std::string::npos ? 0 : star + 1);
    std::stringstream fieldList(list);
    for (std::string field; std::getline(fieldList, field, ',');) fields.push_back(field);
    // getline drops an empty field at the end, so a trailing comma is refused explicitly instead
    // of passing unnoticed.
    if (fields.size() > 4 || (!list.empty() && list.back() == ',') ||
        (star == std::string::npos && list.empty()))
        return false;
    fields.resize(4);
    // The very first run fills its gaps from a step of all zeros.
    const Replay::Step before = steps.empty() ? Replay::Step{} : steps.back();
    long long value[4] = {before.throttle, before.brake, before.steer, before.flags};
    constexpr long long kLow[4] = {-127, 0, -127, 0};
    constexpr long long kHigh[4] = {127, 255, 127, Replay::Step::kAllFlags};
    for (int i = 0; i < 4; ++i)
        if (!fields[i].empty() && !ReadInteger(fields[i], kLow[i], kHigh[i], value[i])) return false;
    const Replay::Step step{static_cast<std::int8_t>(value[0]), static_cast<std::uint8_t>(value[1]),
                            static_cast<std::int8_t>(value[2]), static_cast<std::uint8_t>(value[3])};
    steps.insert(steps.end(), static_cast<std::size_t>(count), step);
    return true;
}

// Builds up the caller's Replay, which must outlive it: Line once for each line in file order,
// then Complete once. After either returns false the Replay may be half filled and is of no use.
class Reader {
  public:
    explicit Reader(Replay& replay) : replay_(replay) {}

    // False with `error` set when the line is no part of a replay.
    bool Line(const std::string& line, std::string& error) {
        std::stringstream words(line);
        std::string key;
        words >> key;
        std::vector<std::string> values;
        for (std::string word; words >> word;) values.push_back(word);
        if (key == "steps") return Steps(values, error);
        if (key == "press") return Press(values, error);
        if (key == "packed") return Packed(values, error);
        if (key == "store") return Stored(values, error);
        // The four keys above may repeat and add to what they gave before; any other key counts
        // once. An unknown key gets past this and is refused by Value, reported as a bad value.
        if (!seen_.insert(key).second) return Fail(error, "\"" + key + "\" given twice");
        if (values.size() != 1) return Fail(error, "\"" + key + "\" takes one value");
        if (!Value(key, values[0])) return Fail(error, "a bad value for \"" + key + "\": " + values[0]);
        return true;
    }

    bool Complete(std::string& error) {
        // The start lines, settings, presses and steps are optional, so they are not asked for
        // here.
        for (const char* key : {"physics", "level", "bus", "seed", "frame-ticks", "frames", "result",
                                "seconds", "health", "stars", "hash"})
            if (!seen_.count(key)) return Fail(error, std::string("no \"") + key + "\"");
        // Frames and frame length may come in either order, so their product can be judged only
        // after the last line.
        if (static_cast<Ticks>(replay_.frames) * replay_.frameTicks > ReplayFile::kLongestDrive)
            return Fail(error, "its frames last longer than an hour");
        // Only a drive cut from a run starts at a clock of its own; a file that says so without
        // saying where would not be written back as it was read.
        if (replay_.startScene.empty() && (seen_.count("start-ticks") || seen_.count("start-unscaled-ticks")))
            return Fail(error, "a start clock without \"start\"");
        return Unpack(error);
    }

  private:
    // Always false, so that a caller can set the error and return in one statement.
    static bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }

    // False for an unknown key as well as for a bad value. Texts are stored before they are
    // checked, which does no harm because a failed parse gives out no Replay.
    bool Value(const std::string& key, const std::string& text) {
        long long value = 0;
        if (key == "result") {
            replay_.outcome.result = text;
            return IsMethodName(text);
        }
        if (key == "seconds") return ReadSeconds(text, replay_.outcome.seconds);
        if (key == "hash") return ReadHash(text, replay_.outcome.stateHash);
        if (key == "packed-steps") return ReadInteger(text, 1, ReplayFile::kMostSteps, packedSteps_);
        if (key == "start") {
            replay_.startScene = text;
            return IsMethodName(text);
        }
        struct Field {
            const char* key;
            long long low, high;
        };
        // These ranges fit the fields that Store casts to, so no cast there loses anything. The
        // physics version is only held to a range, not compared with kPhysicsVersion; that is left
        // to the caller.
        static constexpr Field kFields[] = {{"physics", 1, 1000000},
                                            {"level", 1, 1000},
                                            {"bus", 0, 1000},
                                            {"seed", 0, 4294967295},
                                            {"frame-ticks", 1, ReplayFile::kLongestFrame},
                                            {"frames", 0, 100000000},
                                            {"health", -1000, 1000},
                                            {"stars", 0, 3},
                                            {"start-ticks", 0, 1000000000000000},
                                            {"start-unscaled-ticks", 0, 1000000000000000}};
        for (const Field& field : kFields) {
            if (key != field.key) continue;
            if (!ReadInteger(text, field.low, field.high, value)) return false;
            Store(key, value);
            return true;
        }
        return false;
    }

    // Takes values Value has already ranged. Each key of the table needs its line here too, or it
    // would be accepted and then dropped.
    void Store(const std::string& key, long long value) {
        if (key == "physics") replay_.physicsVersion = static_cast<int>(value);
        if (key == "level") replay_.level = static_cast<int>(value);
        if (key == "bus") replay_.bus = static_cast<int>(value);
        if (key == "seed") replay_.seed = static_cast<std::uint32_t>(value);
        if (key == "frame-ticks") replay_.frameTicks = value;
        if (key == "frames") replay_.frames = static_cast<std::uint32_t>(value);
        if (key == "health") replay_.outcome.health = static_cast<int>(value);
        if (key == "stars") replay_.outcome.stars = static_cast<int>(value);
        if (key == "start-ticks") replay_.startTicks = value;
        if (key == "start-unscaled-ticks") replay_.startUnscaledTicks = value;
    }

    bool Steps(const std::vector<std::string>& runs, std::string& error) {
        if (runs.empty()) return Fail(error, "\"steps\" without runs");
        for (const std::string& run : runs) {
            // Worked out anew for each run, so the limit holds over all "steps" lines together.
            // ReadRun never adds more than this, which keeps the difference from going below zero.
            const auto room = static_cast<std::uint32_t>(ReplayFile::kMostSteps - replay_.steps.size());
            if (!ReadRun(run, room, replay_.steps)) return Fail(error, "a bad run of steps: " + run);
        }
        return true;
    }

    // "packed BASE64": the next piece of the packed steps
    bool Packed(const std::vector<std::string>& values, std::string& error) {
        if (values.size() != 1) return Fail(error, "\"packed\" takes one piece of base64");
        // Pieces join in file order and are decoded only as a whole, so a piece may be of any
        // length.
        packed_ += values[0];
        return true;
    }

    bool Unpack(std::string& error) {
        if (!seen_.count("packed-steps"))
            return packed_.empty() || Fail(error, "\"packed\" without \"packed-steps\"");
        // Steps come in one form or the other. This also ensures that unpacking starts from an
        // empty list.
        if (!replay_.steps.empty()) return Fail(error, "both \"steps\" and \"packed-steps\"");
        const std::optional<std::string> deflated =
            byte_coding::FromBase64(packed_, byte_coding::Base64::Padded);
        if (!deflated) return Fail(error, "the packed steps are not base64");
        if (!UnpackSteps(*deflated, static_cast<std::size_t>(packedSteps_), replay_.steps))
            return Fail(error,
                        "the packed steps are damaged or not " + std::to_string(packedSteps_) + " steps");
        return true;
    }

    // "press FRAME METHOD [ARGUMENT]", in frame order
    bool Press(const std::vector<std::string>& values, std::string& error) {
        long long frame = 0, argument = 0;
        Replay::Press press;
        // The number of values is tested first, since the later tests index into them. Without a
        // third value the argument stays 0 and hasArgument tells the two cases apart.
        if (values.size() < 2 || values.size() > 3 || !ReadInteger(values[0], 0, 100000000, frame) ||
            !IsMethodName(values[1]) ||
            (values.size() == 3 && !ReadInteger(values[2], -1000000, 1000000, argument)))
            return Fail(error, "\"press\" takes a frame, a method and perhaps a whole-number argument");
        press.frame = static_cast<std::uint32_t>(frame);
        press.method = values[1];
        press.hasArgument = values.size() == 3;
        press.argument = static_cast<int>(argument);
        // Presses in the same frame are allowed and keep the order of their lines.
        if (!replay_.presses.empty() && press.frame < replay_.presses.back().frame)
            return Fail(error, "a press out of frame order");
        if (replay_.presses.size() == ReplayFile::kMostPresses) return Fail(error, "too many presses");
        replay_.presses.push_back(press);
        return true;
    }

    // "store KEY int NUMBER" or "store KEY text WORD"
    bool Stored(const std::vector<std::string>& values, std::string& error) {
        long long number = 0;
        Replay::Stored stored;
        if (values.size() != 3 || !IsStoredKey(values[0]) || values[2].size() > kLongestMethod ||
            (values[1] != "int" && values[1] != "text") ||
            (values[1] == "int" && !ReadInteger(values[2], INT32_MIN, INT32_MAX, number)))
            return Fail(error, "\"store\" takes a key, int or text, and a whole number or one word");
        if (replay_.store.size() == ReplayFile::kMostStored) return Fail(error, "too many stored settings");
        stored.key = values[0];
        stored.isText = values[1] == "text";
        // Stays 0 for a text setting, just as `text` stays empty for a number, so that a setting
        // left at those defaults compares equal after being written and read.
        stored.number = static_cast<int>(number);
        if (stored.isText) stored.text = values[2];
        replay_.store.push_back(stored);
        return true;
    }

    Replay& replay_;
    // Keys met so far, apart from the repeatable ones: it catches duplicates in Line and gaps in
    // Complete.
    std::set<std::string> seen_;
    long long packedSteps_ = 0;
    std::string packed_;
};

}  // namespace

namespace {

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

bool HasLastLine(const std::string& text) {
    // The newline in front keeps a longer line that merely ends in the same words from matching.
    // The last line may end in a newline or with the text itself.
    const std::string line = std::string("\n") + ReplayFile::kLastLine;
    return text.find(line + "\n") != std::string::npos ||
           (text.size() >= line.size() && text.compare(text.size() - line.size(), line.size(), line) == 0);
}

}  // namespace

// Rounds a time as a file would: 12.34567 becomes "12.346" and then 12.346. Parse converts the
// same text in the same way, so a kept time can be compared exactly with one read back.
double ReplayFile::KeptSeconds(double seconds) { return std::strtod(SecondsText(seconds).c_str(), nullptr); }

// Nothing is checked on the way out: Parse takes the text back only if names, numbers and counts
// keep to the reader's limits.
std::string ReplayFile::Write(const Replay& replay) {
    const std::string seconds = SecondsText(replay.outcome.seconds);
    char hash[32];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, replay.outcome.stateHash);
    std::string out = std::string(kFirstLine) + "\n";
    out += "physics " + std::to_string(replay.physicsVersion) + "\nlevel " + std::to_string(replay.level) +
           "\nbus " + std::to_string(replay.bus) + "\nseed " + std::to_string(replay.seed) +
           "\nframe-ticks " + std::to_string(replay.frameTicks) + "\nframes " +
           std::to_string(replay.frames) + "\nresult " + replay.outcome.result + "\nseconds " + seconds +
           "\nhealth " + std::to_string(replay.outcome.health) + "\nstars " +
           std::to_string(replay.outcome.stars) + "\nhash " + hash + "\n";
    // The clocks go out only along with a start scene, because Complete refuses them without one.
    if (!replay.startScene.empty())
        out += "start " + replay.startScene + "\nstart-ticks " + std::to_string(replay.startTicks) +
               "\nstart-unscaled-ticks " + std::to_string(replay.startUnscaledTicks) + "\n";
    for (const Replay::Stored& stored : replay.store)
        out += "store " + stored.key +
               (stored.isText ? " text " + stored.text : " int " + std::to_string(stored.number)) + "\n";
    for (const Replay::Press& press : replay.presses) {
        out += "press " + std::to_string(press.frame) + " " + press.method;
        out += press.hasArgument ? " " + std::to_string(press.argument) + "\n" : "\n";
    }
    WriteSteps(replay.steps, out);
    return out + kLastLine + "\n";
}

std::optional<Replay> ReplayFile::Parse(const std::string& text, std::string& error) {
    // Comes first, so that oversized text costs no further work.
    if (text.size() > kMostBytes) {
        error = "larger than any replay";
        return std::nullopt;
    }
    std::stringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine) {
        error = "not a replay (its first line is not \"" + std::string(kFirstLine) + "\")";
        return std::nullopt;
    }
    // A file cut short most likely ends inside a line: that it was cut is what to say, not what that
    // line lacks.
    if (!HasLastLine(text)) {
        error = "cut short: no \"" + std::string(kLastLine) + "\" line";
        return std::nullopt;
    }
    Replay replay;
    Reader reader(replay);
    bool ended = false;
    // Counts from 2 because the first line is already taken, and blank lines count too, so the
    // number in an error matches the file.
    for (int number = 2; std::getline(lines, line); ++number) {
        if (line.empty()) continue;
        if (ended) {
            error = "line " + std::to_string(number) + ": more after \"" + kLastLine + "\"";
            return std::nullopt;
        }
        if (line == kLastLine) {
            ended = true;
            continue;
        }
        if (!reader.Line(line, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
    }
    // These errors concern the file as a whole and carry no line number.
    if (!reader.Complete(error)) return std::nullopt;
    return replay;
}

}  // namespace kerbside
