/*
 * Builds a fixed trail of chips in the constructor. The width of each key's text "> key " is
 * estimated at size S, chip_places turns these widths into row-wrapped places, and one
 * BreadCrumbComponent is made per key at its place and width. configure puts the capture under
 * this node and every chip under the capture.
 */
#include "gui/components/molecules/breadcrumb/breadcrumbs_list_component.hpp"

#include <vector>

#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"
#include "gui/text/calc_text_width.hpp"

BreadcrumbsListComponent::BreadcrumbsListComponent(
    kiv::gui::MOD mod, unsigned width, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned S, unsigned char tr, unsigned char tg, unsigned char tb,
    std::list<std::string> keys, std::string label, std::function<void(std::string)> on_click)
    : Component(mod, false) {
    // A chip is as wide as the estimate of its text, so the layout can be worked out first.
    std::vector<std::uint32_t> widths;
    widths.reserve(keys.size());
    for (const auto& key : keys) widths.push_back(calc_text_width("> " + key + " ", S));
    // Integer arithmetic: S = 18 gives rows 24 high, and S = 20 gives 26.
    const unsigned row_height = S * 4 / 3;
    const auto places = kiv::gui::breadcrumb::chip_places(widths, width, row_height);
    rows_height = kiv::gui::breadcrumb::chip_rows_height(places, row_height);
    std::size_t i = 0;
    for (const auto& key : keys) {
        // places holds one entry per width, in the order of keys, so the running index pairs each
        // key with its own place.
        const auto& place = places[i];
        breadcrumbs.emplace_back(mod, place.at.x, place.at.y, r, g, b, a, S, tr, tg, tb, key, label,
                                 on_click, place.w);
        ++i;
    }
    capture = std::make_unique<CaptureComponent>(mod, kiv::config::capture::OFF);
}

BreadcrumbsListComponent::BreadcrumbsListComponent(const BreadcrumbsListComponent& other) = default;

BreadcrumbsListComponent& BreadcrumbsListComponent::operator=(
    const BreadcrumbsListComponent& other) = default;

BreadcrumbsListComponent::~BreadcrumbsListComponent() {
    // The capture is released before the chips are cleared.
    capture.reset();
    breadcrumbs.clear();
}

void BreadcrumbsListComponent::configure() {
    append_child(capture.get());
    for (auto& chip : breadcrumbs) capture->append_dom(chip());
}
