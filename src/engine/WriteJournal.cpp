/*
 * Looks up, replays and merges pending changes across two lists, the open group's and the kept
 * one. Replay changes neither list, so emptying or extending the kept one takes a separate Saved
 * or Keep.
 */
#include "engine/WriteJournal.h"

#include <utility>

namespace kerbside {

const WriteJournal::Change* WriteJournal::Latest(std::string_view key) const {
    for (const std::vector<Change>* changes : {&group_, &kept_}) {
        for (auto change = changes->rbegin(); change != changes->rend(); ++change) {
            // A DeleteAll answers for whatever key is asked, hiding every older change behind it.
            if (change->kind == Change::Kind::DeleteAll || change->key == key) return &*change;
        }
    }
    return nullptr;
}

std::vector<WriteJournal::Change> WriteJournal::TakeGroup() { return std::exchange(group_, {}); }

bool WriteJournal::Replay(const std::vector<Change>& changes,
                          const std::function<bool(const Change&)>& apply) const {
    for (const std::vector<Change>* list : {&kept_, &changes}) {
        for (const Change& change : *list)
            if (!apply(change)) return false;
    }
    return true;
}

std::string WriteJournal::Keep(const std::vector<Change>& changes) {
    std::string keys;
    for (const Change& change : changes) {
        if (change.kind == Change::Kind::DeleteAll) {
            kept_.clear();
        } else {
            std::erase_if(kept_, [&](const Change& kept) { return kept.key == change.key; });
        }
        // Appended even when it replaces an older change: A, B and then a new A leaves B, A, so
        // Replay still runs oldest first.
        kept_.push_back(change);
        keys += (keys.empty() ? "" : ", ") +
                (change.kind == Change::Kind::DeleteAll ? std::string("every key") : change.key);
    }
    return keys;
}

}  // namespace kerbside
