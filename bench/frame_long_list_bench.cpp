// The pickers over lists whose length the service decides, headless on the software renderer:
// the subsidiary book's description list (names of 28 characters, one to a row) and the
// account-item picker window (names of seven characters), at 700 / 3,000 / 20,000 records.
//   BM_OpenToListShown: from the opening click, with a newer list in the holder (as a fetch
//     leaves it), until the first button is on screen and every capture is idle again (the
//     frame loop answers input again); counter rss_added_MB: resident memory the open list
//     added over the closed picker holding the same records.
//   BM_ScrollFrame: the work of one frame (rebuild, passes, drawing, present; no pacing) in
//     which the wheel moves the list by three steps.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <list>
#include <memory>
#include <string>

#include "atoms_scene.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "harness.hpp"
#include "numbered_names.hpp"
#include "store/store.hpp"

namespace {

using kiv::screen::Rgba;

long resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The first button's face, shaded by the button picture, in either list.
bool first_button_shown(Rgba pixel, bool descriptions) {
    return kiv::screen::button_face(
        pixel, descriptions ? Rgba{80, 80, 80, 255} : Rgba{0xe0, 0x80, 0x80, 255});
}

class LongListSetup {
  public:
    LongListSetup(bool descriptions, unsigned count)
        : descriptions(descriptions),
          count(count),
          h(kiv::screen::HarnessOptions{
              {}, false, kiv::screen::every_frame_works, {SDL_Rect{0, 0, 40, 60}}}) {
        year = static_cast<unsigned>(h.store().year.load());
        if (descriptions) {
            h.set_root(
                [this](kiv::gui::MOD mod) {
                    this->mod = mod;
                    description_picker = std::make_shared<SubjournalDescriptionPickerComponent>(
                        mod, &mode, &description_name);
                    return ChildGenerator(kiv::screen::Scene(mod, [this](kiv::screen::Scene& s) {
                        if (open) s.append_child(description_picker.get());
                    }));
                },
                512, 344);
        } else {
            h.set_root(
                [this](kiv::gui::MOD mod) {
                    this->mod = mod;
                    account_picker = std::make_shared<AccountItemPickerWindowComponent>(mod);
                    return ChildGenerator(kiv::screen::Scene(mod, [this](kiv::screen::Scene& s) {
                        s.append_child(account_picker.get());
                    }));
                },
                200, 100);
        }
        h.step();
        if (!descriptions)
            opener = account_picker->account_item_picker()([](unsigned, std::string) {});
    }

    // A newer list of the same records, as a fetch leaves it.
    void arrive() {
        if (descriptions) {
            std::list<kiv::format::JournalDescription> records;
            for (unsigned i = 0; i < count; ++i)
                records.emplace_back(kiv::format::JournalDescription::Fields{
                    i + 1, 0, year, i, kiv::screen::numbered_name(i, 28), "", "#a0b0c0"});
            SubjournalDescriptionPickerComponent::Holder::shared(
                mod, "journal_descriptions")(std::move(records));
        } else {
            std::list<kiv::format::AccountItem> records;
            for (unsigned i = 0; i < count; ++i)
                records.emplace_back(kiv::format::AccountItem::Fields{
                    i + 1, year, 1000 + i, kiv::screen::numbered_name(i, 7), 1,
                    i == 0 ? "#e08080" : "#a0b0c0"});
            AccountItemPickerWindowComponent::Holder::shared(mod,
                                                             "account_items")(std::move(records));
        }
    }
    void toggle() {
        if (descriptions)
            open = !open;
        else
            opener();
    }
    std::string window() const { return descriptions ? h.main_window() : account_picker->get_id(); }
    bool shown() {
        const auto windows = h.windows();
        if (std::find(windows.begin(), windows.end(), window()) == windows.end()) return false;
        const int top = descriptions ? 0 : 24;
        return first_button_shown(h.pixel(window(), 6, top + 6), descriptions) &&
               h.engine().capturesIdle();
    }
    void frames_until_shown() {
        while (!shown()) h.program().frame_work();
    }
    void wheel(float dy) {
        SDL_Window* sdl = h.sdl_window(window());
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_WHEEL;
        event.wheel.windowID = SDL_GetWindowID(sdl);
        event.wheel.y = dy;
        event.wheel.mouse_x = 100;
        event.wheel.mouse_y = 150;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        h.push(event);
    }
    void point_into_the_list() {
        SDL_Window* sdl = h.sdl_window(window());
        SDL_WarpMouseInWindow(sdl, 100, 150);
        SDL_Event motion{};
        motion.type = SDL_EVENT_MOUSE_MOTION;
        motion.motion.windowID = SDL_GetWindowID(sdl);
        motion.motion.x = 100;
        motion.motion.y = 150;
        h.push(motion);
        h.step(2);
    }

    bool descriptions;
    unsigned count;
    unsigned year = 0;
    kiv::screen::Harness h;
    kiv::gui::MOD mod{};
    kiv::gui::subjournal::OPERATION mode = kiv::gui::subjournal::SELECT;
    std::string description_name;
    bool open = false;
    std::shared_ptr<SubjournalDescriptionPickerComponent> description_picker;
    std::shared_ptr<AccountItemPickerWindowComponent> account_picker;
    std::function<void()> opener;
};

void BM_OpenToListShown(benchmark::State& state) {
    LongListSetup s(state.range(0) != 0, static_cast<unsigned>(state.range(1)));
    long added = 0;
    for (auto _ : state) {
        s.arrive();
        s.h.step(2);
        const long closed = resident_bytes();
        const auto start = std::chrono::steady_clock::now();
        s.toggle();
        s.frames_until_shown();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        added = std::max(added, resident_bytes() - closed);
        s.toggle();
        s.h.step(2);
    }
    state.counters["rss_added_MB"] = static_cast<double>(added) / (1024.0 * 1024.0);
}

void BM_ScrollFrame(benchmark::State& state) {
    LongListSetup s(state.range(0) != 0, static_cast<unsigned>(state.range(1)));
    s.arrive();
    s.h.step(2);
    s.toggle();
    s.frames_until_shown();
    s.point_into_the_list();
    // the harness reads windows back after drawing: not part of a real frame
    s.h.program().before_present = nullptr;
    int frame = 0;
    for (auto _ : state) {
        // forty frames down, forty back up
        s.wheel((frame++ / 40) % 2 == 0 ? -3.0F : 3.0F);
        s.h.program().frame_work();
    }
}

void long_list_cases(benchmark::internal::Benchmark* bench) {
    for (const long count : {700L, 3000L, 20000L}) bench->Args({1, count});
    for (const long count : {700L, 3000L, 20000L}) bench->Args({0, count});
    bench->ArgNames({"descriptions", "count"});
}

}  // namespace

BENCHMARK(BM_OpenToListShown)
    ->Apply(long_list_cases)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollFrame)->Apply(long_list_cases)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
