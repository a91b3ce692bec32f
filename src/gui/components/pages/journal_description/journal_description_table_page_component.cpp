/*
 * Builds the journal-description page around one operation mode that is held on the heap and
 * starts closed. The operation window and the main header's toggle and close actions all reach
 * that mode through the same raw pointer. The table is built first so that its decoration's
 * named-filter insertion and removal can be handed to the operation window's filter. In every
 * frame, configure attaches the page frame and then the operation window.
 */
#include "gui/components/pages/journal_description/journal_description_table_page_component.hpp"

#include <functional>

#include "gui/components/organisms/journal_description/journal_description_table_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"

JournalDescriptionTablePageComponent::JournalDescriptionTablePageComponent(
    kiv::gui::MOD mod, kiv::gui::page::MAIN page_id)
    : Component(mod, false),
      operation(std::make_shared<kiv::gui::journal_description::OPERATION>(
          kiv::gui::journal_description::CLOSED)) {
    namespace jd = kiv::gui::journal_description;
    // Built here so that its decoration callbacks can be taken before the table is handed to the
    // frame as a generator.
    JournalDescriptionTableComponent table(mod);
    auto delete_fc = table.get_decoration_callback().delete_specific_fc();
    auto insert_fc = table.get_decoration_callback().insert_specific_fc();
    operation_page = kiv::make_value<JournalDescriptionOperationPageComponent>(
        mod, operation.get(), std::move(insert_fc), std::move(delete_fc));

    jd::OPERATION* mode = operation.get();
    // The pointer stays valid as long as any copy of this page holds the shared mode, because
    // copies share the same shared_ptr. CLOSED opens on FORM, and any other mode closes, so FILTER
    // (2) also returns to CLOSED (0).
    std::function<void()> toggle_action = [mode] {
        *mode = *mode == jd::CLOSED ? jd::FORM : jd::CLOSED;
    };
    std::function<void()> close_action = [mode] { *mode = jd::CLOSED; };
    page = kiv::make_value<PageComponent>(kiv::gui::make_table_page(
        mod, page_id, std::move(toggle_action), std::move(close_action), ChildGenerator(table)));
}

JournalDescriptionTablePageComponent::JournalDescriptionTablePageComponent(
    const JournalDescriptionTablePageComponent& other) = default;

JournalDescriptionTablePageComponent& JournalDescriptionTablePageComponent::operator=(
    const JournalDescriptionTablePageComponent& other) {
    // Without this guard, self-assignment would first assign the base onto itself.
    if (this == &other) return *this;
    Component::operator=(other);
    operation_page = other.operation_page;
    page = other.page;
    operation = other.operation;
    return *this;
}

JournalDescriptionTablePageComponent::~JournalDescriptionTablePageComponent() = default;

void JournalDescriptionTablePageComponent::configure() {
    // The frame comes first, then the operation window, which is its own OS window.
    append_child(page.get());
    append_child(operation_page.get());
}
