#pragma once
// The subsidiary-book page (補助簿, page 4): the main-window header and the table of the chosen
// description's entries in the branded page template, and the operation window with the
// description picker, the entry form and the filter. The page owns what links them: the
// operation mode, the chosen description's name (a UUID text, which no name contains, until the
// user chooses) and the ids of the table's picker windows. A new page (a new fiscal year builds
// every page anew) has no description chosen and its window closed.
#include <list>
#include <map>
#include <memory>
#include <string>

#include "gui/components/atoms/page/page_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/pages/subjournal/subjournal_operation_page_component.hpp"
#include "gui/operation.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class SubjournalTablePageComponent : public Component {
  public:
    SubjournalTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page);
    // Copies share the mode, the chosen name and the window ids.
    SubjournalTablePageComponent(const SubjournalTablePageComponent& other);
    SubjournalTablePageComponent& operator=(const SubjournalTablePageComponent& other);
    ~SubjournalTablePageComponent() override;

    // The page atom (it shows the page only while it is the current one), then the operation
    // window, in every frame.
    void configure() override;

    kiv::gui::subjournal::OPERATION get_mode() const { return *mode; }
    const std::string& get_description_name() const { return *description_name; }

    // The main header's actions: toggle opens the window on the picker or closes it; close
    // closes it. Both close the table's picker windows that the store knows.
    static void toggle(kiv::gui::subjournal::OPERATION& mode, std::map<std::string, bool>& windows,
                       const std::list<std::string>& window_ids);
    static void close(kiv::gui::subjournal::OPERATION& mode, std::map<std::string, bool>& windows,
                      const std::list<std::string>& window_ids);

  private:
    kiv::value_ptr<PageComponent> page_frame;
    kiv::value_ptr<SubjournalOperationPageComponent> operation_page;
    std::shared_ptr<kiv::gui::subjournal::OPERATION> mode;
    std::shared_ptr<std::string> description_name;
    std::shared_ptr<std::list<std::string>> window_ids;
};
