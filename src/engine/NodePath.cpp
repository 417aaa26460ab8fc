/*
 * Follows a path one name at a time by exact comparison and gives up with nullptr at the first
 * name that has no match.
 */
#include "NodePath.h"

#include <sstream>

namespace kerbside {

namespace {
const NodeData* ChildNamed(const std::vector<std::unique_ptr<NodeData>>& nodes, const std::string& name) {
    // Among siblings of the same name the first one wins.
    for (const auto& node : nodes)
        if (node->name == name) return node.get();
    return nullptr;
}
}  // namespace

const NodeData* FindNode(const std::vector<std::unique_ptr<NodeData>>& roots, const NodeData* base,
                         const std::string& path) {
    // Without a base, an empty path gives the loop no part to read and the result is nullptr.
    if (base && (path == "." || path.empty())) return base;
    std::stringstream parts(path);
    std::string part;
    const NodeData* node = nullptr;
    bool first = true;
    while (std::getline(parts, part, '/')) {
        if (first) {
            node = base ? ChildNamed(base->children, part) : ChildNamed(roots, part);
            first = false;
        } else {
            node = ChildNamed(node->children, part);
        }
        if (!node) return nullptr;
    }
    return node;
}

}  // namespace kerbside
