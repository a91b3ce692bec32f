#pragma once
// A small window of its own that lists this fiscal year's journal descriptions whose name
// contains the owner's name text, one coloured button per description bearing its
// classification. Its owner (a subsidiary-book form, filter or table) keeps the name text
// alive, attaches the picker every frame and hands the opener factory to its classification
// inputs. An opener toggles the window and, when it opens it, installs its input's callback;
// a click on a button hands (id, classification) to that callback, and the next frame closes
// the window. The year's shared list is fetched only while the window is open, at most once a
// second.
#include <string>

#include "format/quorvel/journal_description.hpp"
#include "gui/components/organisms/picker/list_picker_window_component.hpp"

class JournalDescriptionClassifyPickerWindowComponent
    : public kiv::gui::picker::ListPickerWindowComponent<kiv::format::JournalDescription> {
  public:
    // `name_text` is the owner's; it must outlive the picker and every copy of it. A copy is a
    // second handle on the same picker; copy assignment keeps this picker's own name text.
    JournalDescriptionClassifyPickerWindowComponent(kiv::gui::MOD mod, std::string* name_text);

    Factory classify_picker() const { return opener_factory(); }
};
