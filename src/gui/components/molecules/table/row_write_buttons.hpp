#pragma once
// The "更新" and "削除" cells that end every editable table row: a grey label each, sized like
// the row's other cells, whose click asks in the table's confirmation dialog ("更新しますか？",
// "削除しますか？") before the row's write runs.
#include <functional>
#include <string>

#include "gui/components/molecules/item/click_item_component.hpp"
#include "gui/mod.hpp"

namespace kiv::gui::table {

struct RowWriteButtons {
    using Confirm = std::function<std::function<void()>(std::function<void()>, std::string)>;

    // `update_w`, `delete_w` and `h`: the cells' sizes.
    RowWriteButtons(kiv::gui::MOD mod, unsigned update_w, unsigned delete_w, unsigned h,
                    unsigned font_size, const Confirm& confirm, std::function<void()> update,
                    std::function<void()> remove);

    ClickItemComponent update;
    ClickItemComponent remove;
};

}  // namespace kiv::gui::table
