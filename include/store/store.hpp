#pragma once
// The one application state object, shared by every component through kiv::gui::MOD.
//
// Threads: the GUI thread owns everything here, except what request coroutines on the
// network thread write or read: resource revisions, system messages, the alert flag,
// the batch state, the fiscal year, the selected closed period and the lock. Those are
// atomics, or are reached only through the locked accessors below.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "config/messages.hpp"
#include "gui/page.hpp"
#include "store/shared_lists.hpp"
#include "store/system_message.hpp"
#include "utils/handoff_queue.hpp"
#include "utils/work_gate.hpp"

namespace kiv::gui {
class DOM;
}

struct StoreBase {
    StoreBase() = default;
    StoreBase(const StoreBase&) = delete;
    StoreBase& operator=(const StoreBase&) = delete;

    // 36-character lower-case UUID text and a terminating zero
    std::array<char, 37> revision{};
    std::atomic<bool> running{true};
    std::uint32_t fps = 0;
    // guards batch_status, batch_message, versions and messages
    mutable std::mutex mutex;
    std::weak_ptr<kiv::gui::DOM> index;
    // The last copy of a capture may be released on a page builder's thread while the
    // frame loop drains the queue.
    kiv::HandoffQueue<std::string> captures_to_destroy;
    std::map<std::string, bool> windows;
    kiv::gui::page::MAIN page = kiv::gui::page::NONE;
    std::map<std::string, std::string> versions;
    std::map<std::string, std::string> open_selects{{"share", ""}};

    void set_revision(const std::string& text);
    std::string revision_text() const { return std::string(revision.data()); }

    // Another thread changed what a frame may show (an answer handed over, a message, the batch
    // state): the next frame of a still screen does its work instead of resting. Any thread.
    void wake() { woken.store(true, std::memory_order_release); }
    // Whether a wake came since the last call (frame loop).
    bool take_wake() { return woken.exchange(false, std::memory_order_acq_rel); }

  private:
    std::atomic<bool> woken{false};
};

struct Store : StoreBase {
    // The new-fiscal-year run, one state for every page's header: UNDER_WAY from the start of
    // its requests to their end; FAILED holds until the next change of fiscal year.
    enum class Renewal : std::uint8_t { IDLE, UNDER_WAY, FAILED };

    Store();
    // max_messages: how many system messages are kept (tests give a small one).
    explicit Store(std::chrono::system_clock::time_point now,
                   std::size_t max_messages = kiv::config::messages::max_system_messages);
    // Waits for the page builders still running: they post messages and hand released views
    // back through the store.
    ~Store();

    // Closes the selection, empties every resource revision, marks every window closed,
    // clears a failed renewal and the refresh request, and forgets the shared lists; everything
    // else stays.
    void reset();

    // Locked accessors for what the network thread shares with the GUI; each writer wakes the
    // frame loop.
    std::string version(const std::string& resource) const;
    void set_version(const std::string& resource, const std::string& revision);
    bool has_version(const std::string& resource) const;
    // Raises the alert flag, then appends the message; past the limit the oldest is dropped.
    void push_message(SystemMessage message);
    // The messages kept, oldest first.
    std::vector<SystemMessage> messages_snapshot() const;
    // Every message pushed gets the next number from 0 on, so a reader that remembers the
    // number after the last message it took learns both what is new and what was dropped
    // since: positions in the list shift as the oldest go.
    struct MessagesFrom {
        // The number of the oldest message kept (the number of the next message when none is).
        std::uint64_t oldest = 0;
        // The messages kept numbered from max(first, oldest) on, oldest first.
        std::vector<SystemMessage> messages;
    };
    MessagesFrom messages_from(std::uint64_t first) const;
    // How many messages are kept.
    std::size_t message_count() const;
    void set_batch(std::int32_t status, std::string message);
    std::int32_t get_batch_status() const;
    std::string get_batch_message() const;

    static const std::array<const char*, 8> resource_names;

    std::string user = "user";
    std::chrono::system_clock::time_point now;
    std::chrono::year_month_day today;
    std::atomic<std::int32_t> year;
    std::atomic<std::uint32_t> journal_closed_id{0};
    std::atomic<bool> refresh{false};
    std::atomic<bool> alert{false};
    std::atomic<bool> locked{true};
    std::atomic<Renewal> renewal{Renewal::IDLE};
    const std::size_t max_messages;
    std::deque<SystemMessage> messages;  // under mutex
    std::uint64_t messages_pushed = 0;   // under mutex
    std::int32_t batch_status = 1;       // under mutex
    std::string batch_message;           // under mutex
    // Page builders running on their own threads (each holds a pass while it may touch the
    // store, directly or by releasing views).
    kiv::WorkGate page_builders;
    // The fetched lists that the owners of one resource and year share.
    kiv::SharedLists lists;
};
