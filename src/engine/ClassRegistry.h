// Every component class the game knows, by name. Filled once at start-up from each layer's list,
// then only read (also from the scene-loading worker thread).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ClassInfo.h"

namespace kerbside {

class ClassRegistry {
  public:
    void Add(const ClassInfo& info) { classes_[info.name] = &info; }
    const ClassInfo* Find(std::string_view name) const {
        auto it = classes_.find(std::string(name));
        return it == classes_.end() ? nullptr : it->second;
    }

  private:
    std::map<std::string, const ClassInfo*> classes_;
};

}  // namespace kerbside
