// The settings writes that are not on the disk yet: those of a group until it ends, and those the disk
// refused, kept for the run until a commit can save them. Reads see the newest of them before the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kerbside {

class WriteJournal {
  public:
    using Value = std::variant<std::int32_t, std::string>;
    struct Change {
        enum class Kind { Set, Delete, DeleteAll } kind;
        std::string key;
        Value value;
    };

    // The newest change that decides `key` (a group's before a kept one), or null when the disk does.
    const Change* Latest(std::string_view key) const;

    void AddToGroup(Change change) { group_.push_back(std::move(change)); }
    std::size_t GroupSize() const { return group_.size(); }
    // Forgets the group's changes from `size` on: those of a nested group that threw.
    void CutGroupTo(std::size_t size) { group_.resize(size); }
    std::vector<Change> TakeGroup();

    bool HasKept() const { return !kept_.empty(); }
    std::size_t KeptCount() const { return kept_.size(); }
    // Calls `apply` on the kept changes, then on `changes`, and stops at the first that fails. The kept
    // ones are older: in this order a later value of the same key is written last and wins.
    bool Replay(const std::vector<Change>& changes, const std::function<bool(const Change&)>& apply) const;
    // A commit saved the kept changes.
    void Saved() { kept_.clear(); }
    // Keeps `changes` after the kept ones, each key once: a change replaces any older one of its key, and
    // deleting every key replaces them all. Returns the keys kept, for the log.
    std::string Keep(const std::vector<Change>& changes);

  private:
    std::vector<Change> group_;
    // Oldest first, each key once.
    std::vector<Change> kept_;
};

}  // namespace kerbside
