/*
 * Shows the invalid-input alert for `tag` through an AlertCallback built on `mod`.
 */
#include "gui/components/molecules/filter/named_filter_input.hpp"

#include "web/callback/format/pplx_alert_callback.hpp"

void kiv::gui::refuse_filter_text(const MOD& mod, const std::string& tag) {
    kiv::web::callback::pplx::AlertCallback{mod}.invalid_input(tag);
}
