#pragma once
// Hands out one shared CompactText per distinct long text while a list is read, so the names
// that repeat across a year's entries are held once rather than once per entry. Short texts
// are inline in the record and are not kept here. The pool itself lives only as long as the
// read; the texts it handed out live on in the records.
#include <string_view>
#include <unordered_map>

#include "utils/compact_text.hpp"

namespace kiv {

class CompactTextPool {
  public:
    CompactText share(std::string_view text) {
        if (text.size() <= CompactText::inline_capacity) return CompactText(text);
        if (const auto found = texts_.find(text); found != texts_.end()) return found->second;
        CompactText made(text);
        // the key views the made text's own block, which stays put while the pool holds it
        const std::string_view key = made.view();
        return texts_.emplace(key, std::move(made)).first->second;
    }

  private:
    std::unordered_map<std::string_view, CompactText> texts_;
};

}  // namespace kiv
