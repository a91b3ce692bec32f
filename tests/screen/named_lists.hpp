#pragma once
// The live lists that show a service's names, each built from a handful of names: the
// account-item picker, the classification picker, the subsidiary book's description list, the
// message page and a column of tooltips. What a list shows is read the same way for each: the
// window, where each item is drawn and in which ground colour, and what a click on an item chose.
#include <SDL3/SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "atoms_scene.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "gui/components/organisms/system/system_message_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"
#include "ink_marks.hpp"
#include "store/store.hpp"

namespace kiv::screen {

enum class NamedList { account_items, classifications, descriptions, messages, tooltip };

struct ListShown {
    std::string window;
    std::function<SDL_Rect(std::size_t)> item;
    std::function<bool(Rgba)> ink;
    std::optional<std::string> chosen;
    bool choice = true;  // whether a click on an item chooses it
};

// A button's face, inside its margin and the face's edge.
template <class List>
SDL_Rect button_rect(const List& list, std::size_t index, int top) {
    const auto& place = list.place(index);
    constexpr int inset = 4;
    return {place.x + inset, top + place.y + list.get_scroll()->offset_y + inset,
            static_cast<int>(place.w) - 2 * inset, static_cast<int>(place.h) - 2 * inset};
}

// A label's ink on a button: what is not the face's shading (nor the window's ground).
inline std::function<bool(Rgba)> label_ink(Rgba face) {
    return [face](Rgba pixel) { return !button_face(pixel, face); };
}

// The face of every listed record's button; the description list's names are grey until chosen.
inline constexpr Rgba named_face{0x40, 0x60, 0xa0, 255};
inline constexpr Rgba description_face{80, 80, 80, 255};
// The pickers' title bar, above their list.
inline int picker_title_height() {
    return static_cast<int>(kiv::gui::ClassicTheme().action_text_size * 4 / 3);
}

// One of the lists, built from `count` names; what it shows lands in `shown`, what a click on
// the description list chose in `description_name`.
class NamedLists {
  public:
    Harness h;
    ListShown shown;
    unsigned year = static_cast<unsigned>(h.store().year.load());
    std::string name_text;  // the classification picker's narrowing: none
    kiv::gui::subjournal::OPERATION mode = kiv::gui::subjournal::SELECT;
    std::string description_name;
    std::shared_ptr<AccountItemPickerWindowComponent> account_items;
    std::shared_ptr<JournalDescriptionClassifyPickerWindowComponent> classifications;
    std::shared_ptr<SubjournalDescriptionPickerComponent> descriptions;
    std::shared_ptr<SystemMessageComponent> messages;

    // What a click on item `index` chose: the picker's choice, or the description list's name.
    std::optional<std::string> choice_of_click() const {
        if (descriptions) return description_name;
        return shown.chosen;
    }

    void show(NamedList list, const std::function<std::string(std::size_t)>& name,
              std::size_t count) {
        const kiv::gui::ClassicTheme theme;
        switch (list) {
            case NamedList::account_items: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        account_items = std::make_shared<AccountItemPickerWindowComponent>(mod);
                        std::list<kiv::format::AccountItem> records;
                        for (std::size_t i = 0; i < count; ++i)
                            records.emplace_back(kiv::format::AccountItem::Fields{
                                unsigned(i + 1), year, unsigned(1000 + i), name(i), 1, "#4060a0"});
                        AccountItemPickerWindowComponent::Holder::shared(
                            mod, "account_items")(std::move(records));
                        return ChildGenerator(
                            Scene(mod, [this](Scene& s) { s.append_child(account_items.get()); }));
                    },
                    200, 100);
                open_picker(account_items, [&](auto select) {
                    return account_items->account_item_picker()(select);
                });
                shown.ink = label_ink(named_face);
                break;
            }
            case NamedList::classifications: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        classifications =
                            std::make_shared<JournalDescriptionClassifyPickerWindowComponent>(
                                mod, &name_text);
                        std::list<kiv::format::JournalDescription> records;
                        for (std::size_t i = 0; i < count; ++i)
                            records.emplace_back(kiv::format::JournalDescription::Fields{
                                unsigned(i + 1), 0, year, unsigned(i), "摘要", name(i), "#4060a0"});
                        JournalDescriptionClassifyPickerWindowComponent::Holder::shared(
                            mod, "journal_descriptions")(std::move(records));
                        return ChildGenerator(Scene(
                            mod, [this](Scene& s) { s.append_child(classifications.get()); }));
                    },
                    200, 100);
                open_picker(classifications, [&](auto select) {
                    return classifications->classify_picker()(select);
                });
                shown.ink = label_ink(named_face);
                break;
            }
            case NamedList::descriptions: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        descriptions = std::make_shared<SubjournalDescriptionPickerComponent>(
                            mod, &mode, &description_name);
                        std::list<kiv::format::JournalDescription> records;
                        for (std::size_t i = 0; i < count; ++i)
                            records.emplace_back(kiv::format::JournalDescription::Fields{
                                unsigned(i + 1), 0, year, unsigned(i), name(i), "", "#4060a0"});
                        SubjournalDescriptionPickerComponent::Holder::shared(
                            mod, "journal_descriptions")(std::move(records));
                        return ChildGenerator(
                            Scene(mod, [this](Scene& s) { s.append_child(descriptions.get()); }));
                    },
                    512, 344);
                h.step(4);
                shown.window = h.main_window();
                shown.item = [this](std::size_t i) {
                    return button_rect(descriptions->get_list(), i, 0);
                };
                shown.ink = label_ink(description_face);
                break;
            }
            case NamedList::messages: {
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        messages = std::make_shared<SystemMessageComponent>(mod, 640, 400);
                        return ChildGenerator(
                            Scene(mod, [this](Scene& s) { s.append_child(messages.get()); }));
                    },
                    640, 400);
                for (std::size_t i = 0; i < count; ++i)
                    h.store().push_message(SystemMessage(name(i)));
                h.step(4);
                shown.window = h.main_window();
                const int row = static_cast<int>(theme.font_sizes[1] + 4);
                // A row's white strip lies between the lines of ground above and below it.
                shown.item = [row](std::size_t i) {
                    return SDL_Rect{0, static_cast<int>(i) * row + 1, 640, row - 2};
                };
                shown.ink = dark_ink;
                shown.choice = false;
                break;
            }
            case NamedList::tooltip:
                // One item per name in a column, each with the name as its tooltip; which one
                // shows is the test's to point at.
                h.set_root(
                    [&](kiv::gui::MOD mod) {
                        Panel root(mod, 0, 0, 640, 480);
                        for (std::size_t i = 0; i < count; ++i) {
                            Panel item(mod, 10, 10 + 40 * int(i), 100, 30, 30, 60, 160, 255);
                            item.add(HoverComponent(mod, name(i), 18, 250, 250, 210, 255, 20, 20,
                                                    20, kiv::gui::hover::RIGHT));
                            root.add(item);
                        }
                        return ChildGenerator(root);
                    },
                    640, 480);
                shown.window = h.main_window();
                shown.choice = false;
                break;
        }
    }

  private:
    // A picker window opened by its opener: the chosen text lands in `shown.chosen`.
    template <class Picker, class Opener>
    void open_picker(std::shared_ptr<Picker>& picker, Opener opener) {
        h.step();
        opener([this](unsigned, std::string text) { shown.chosen = std::move(text); })();
        h.step(4);
        shown.window = picker->get_id();
        // The list lies below the window's title bar.
        const int top = picker_title_height();
        shown.item = [&picker, top](std::size_t i) {
            return button_rect(picker->get_list(), i, top);
        };
    }
};

}  // namespace kiv::screen
