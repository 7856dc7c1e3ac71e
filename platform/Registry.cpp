/*
 * Registration and lookup share one joined key, "component.name"; the owner and the member are not
 * kept apart after that. An operation's key leads to a second map by arity, so a lookup needs both
 * the name and the argument count, while a field needs the name alone. A failed lookup yields null
 * or an empty list, and nearestName can then pick a suggestion from the listed names.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace fab {

void Registry::operation(const std::string& component, const std::string& name, std::size_t arity, Operation op) {
    // Registering the same name and arity again replaces the earlier operation.
    ops_[component + "." + name][arity] = std::move(op);
}

void Registry::field(const std::string& component, const std::string& name, Getter get) {
    fields_[component + "." + name] = std::move(get);
}

const Registry::Operation* Registry::findOperation(std::string_view qualified, std::size_t arity) const {
    auto it = ops_.find(qualified);
    if (it == ops_.end()) return nullptr;
    auto op = it->second.find(arity);
    return op == it->second.end() ? nullptr : &op->second;
}

const Registry::Getter* Registry::findField(std::string_view qualified) const {
    auto it = fields_.find(qualified);
    return it == fields_.end() ? nullptr : &it->second;
}

bool Registry::hasOperation(std::string_view qualified) const { return ops_.find(qualified) != ops_.end(); }

std::vector<std::size_t> Registry::arities(std::string_view qualified) const {
    std::vector<std::size_t> out;
    auto it = ops_.find(qualified);
    if (it != ops_.end())
        for (const auto& [n, op] : it->second) out.push_back(n);
    return out;
}

std::vector<std::string> Registry::operationNames() const {
    std::vector<std::string> out;
    for (const auto& [n, op] : ops_) out.push_back(n);
    return out;
}

std::vector<std::string> Registry::fieldNames() const {
    std::vector<std::string> out;
    for (const auto& [n, g] : fields_) out.push_back(n);
    return out;
}

std::string nearestName(std::string_view name, const std::vector<std::string>& candidates) {
    std::string best;
    std::size_t bestDist = SIZE_MAX;
    std::vector<std::size_t> prev, cur;
    for (const auto& c : candidates) {
        // Two rows of the edit-distance table are enough: prev covers one character of name fewer
        // than cur.
        prev.resize(c.size() + 1);
        cur.resize(c.size() + 1);
        for (std::size_t j = 0; j <= c.size(); ++j) prev[j] = j;
        for (std::size_t i = 1; i <= name.size(); ++i) {
            cur[0] = i;
            for (std::size_t j = 1; j <= c.size(); ++j) {
                // Case is ignored, so "Start" and "start" are at distance 0. The cast matters
                // because tolower is undefined for negative char values.
                const bool same = std::tolower(static_cast<unsigned char>(name[i - 1])) ==
                                  std::tolower(static_cast<unsigned char>(c[j - 1]));
                cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
            }
            std::swap(prev, cur);
        }
        // After the last swap the finished row is in prev. The strict comparison keeps the
        // earliest candidate on a tie, and an empty list gives an empty string.
        if (prev[c.size()] < bestDist) {
            bestDist = prev[c.size()];
            best = c;
        }
    }
    return best;
}

}  // namespace fab
