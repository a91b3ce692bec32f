/*
 * Builds the three grid levels with one helper. Each level's view gets a TABLE_PROPS dispatcher of
 * its own kind plus a view props registration. Configure walks the table's rows, and each row's
 * cells, in list order. It calls each component and appends the node it returns, so list order
 * becomes placement order.
 */
#include "gui/components/atoms/table/table_component.hpp"

#include "gui/dispatcher/functions/dispatch_fc_update_table_props.hpp"
#include "gui/dispatcher/functions/dispatch_fc_update_td_props.hpp"
#include "gui/dispatcher/functions/dispatch_fc_update_tr_props.hpp"
#include "gui/dom/node_storage.hpp"

namespace {
// View and TableFunctor are given explicitly at each call, so the dispatcher functor built from
// dom always matches the kind of view it updates.
template <class View, class TableFunctor>
void registerGrid(ComponentContext& context, kiv::gui::DOM* dom, View* view) {
    dom->addDispatcher(kiv::gui::TABLE_PROPS, kiv::gui::makeDispatcher(view, TableFunctor{dom}));
    context.addViewProps(view);
}
}  // namespace

// --- cell ------------------------------------------------------------------------------

TdComponent::TdComponent(kiv::gui::MOD mod, std::function<std::weak_ptr<kiv::gui::DOM>()> content)
    : Component(mod, false), view(), content(std::move(content)) {
    view = kiv::gui::makeView<kiv::gui::Td<std::nullptr_t>>();
    registerGrid<kiv::gui::Td<std::nullptr_t>, kiv::gui::DispatchFcUpdateTdProps>(
        *context, dom.get(), view.get());
}

TdComponent::TdComponent(const TdComponent& other) = default;

TdComponent& TdComponent::operator=(const TdComponent& other) = default;

// Drops the generator, then the view, in the body. Member destruction would use the same order,
// since content is declared after view.
TdComponent::~TdComponent() {
    content = nullptr;
    view.reset();
}

// --- row -------------------------------------------------------------------------------

TrComponent::TrComponent(kiv::gui::MOD mod, std::list<TdComponent> cells)
    : Component(mod, false), view(), cells(std::move(cells)) {
    view = kiv::gui::makeView<kiv::gui::Tr<std::nullptr_t>>();
    registerGrid<kiv::gui::Tr<std::nullptr_t>, kiv::gui::DispatchFcUpdateTrProps>(
        *context, dom.get(), view.get());
}

TrComponent::TrComponent(const TrComponent& other) = default;

TrComponent& TrComponent::operator=(const TrComponent& other) = default;

TrComponent::~TrComponent() {
    cells.clear();
    view.reset();
}

void TrComponent::configure() {
    // Cells are appended in list order, so the first cell in the list takes the first column
    // width.
    for (TdComponent& cell : cells) append_dom(cell());
}

// --- table -----------------------------------------------------------------------------

TableComponent::TableComponent(kiv::gui::MOD mod, unsigned tr_height,
                               std::vector<unsigned> td_width_vec, std::list<TrComponent> rows)
    : Component(mod, false), view(), rows(std::move(rows)) {
    view = kiv::gui::makeView<kiv::gui::Table<std::nullptr_t>>();
    registerGrid<kiv::gui::Table<std::nullptr_t>, kiv::gui::DispatchFcUpdateTableProps>(
        *context, dom.get(), view.get());
    // Example: with tr_height 20 and widths {100, 50}, the second row sits 20 below the first. Its
    // second cell starts 100 right of the row's left edge and is 50 wide.
    view->tr_height = tr_height;
    view->td_width_vec = std::move(td_width_vec);
}

TableComponent::TableComponent(const TableComponent& other) = default;

TableComponent& TableComponent::operator=(const TableComponent& other) = default;

TableComponent::~TableComponent() {
    rows.clear();
    view.reset();
}

void TableComponent::configure() {
    for (TrComponent& row : rows) append_dom(row());
}
