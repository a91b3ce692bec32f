/*
 * Keeps shared client state behind one mutex: a version string per resource, a bounded queue of
 * system messages with a running count of every message ever pushed, and the last batch status and
 * message. Each setter changes its field under the lock and calls wake() only after releasing it.
 * reset() returns versions, windows, lists and a failed renewal to their starting values and
 * leaves the messages alone.
 */
#include "store/store.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "chrono/calendar.hpp"

void StoreBase::set_revision(const std::string& text) {
    // Copies at most size() - 1 bytes, so the terminating NUL always fits: with an 8-byte array, a
    // 10-character text keeps its first 7 characters and revision[7] becomes '\0'.
    const std::size_t n = std::min(text.size(), revision.size() - 1);
    std::memcpy(revision.data(), text.data(), n);
    revision[n] = '\0';
}

const std::array<const char*, 8> Store::resource_names = {
    "batchlogs",      "account_items",   "journal_descriptions", "journals",
    "journal_closed", "general_ledgers", "financial_statements", "bulk_update"};

Store::Store() : Store(std::chrono::system_clock::now()) {}

Store::Store(std::chrono::system_clock::time_point at, std::size_t max_messages)
    : now(at),
      today(kiv::chrono::utc_date(at)),
      year(kiv::chrono::fiscal_year(today)),
      max_messages(max_messages) {
    // Every listed resource starts with an empty version, so has_version() is already true for
    // these names before any set_version().
    for (const char* name : resource_names) versions[name] = "";
}

Store::~Store() {
    page_builders.wait_idle();
}

void Store::reset() {
    journal_closed_id = 0;
    {
        std::lock_guard lock(mutex);
        for (const char* name : resource_names) versions[name] = "";
    }
    for (auto& [id, open] : windows) open = false;
    // a run still under way keeps its state: its own end clears it
    Renewal failed = Renewal::FAILED;
    renewal.compare_exchange_strong(failed, Renewal::IDLE);
    refresh = false;
    lists.clear();
}

std::string Store::version(const std::string& resource) const {
    std::lock_guard lock(mutex);
    auto found = versions.find(resource);
    return found == versions.end() ? std::string() : found->second;
}

void Store::set_version(const std::string& resource, const std::string& revision) {
    {
        std::lock_guard lock(mutex);
        versions[resource] = revision;
    }
    wake();
}

bool Store::has_version(const std::string& resource) const {
    std::lock_guard lock(mutex);
    return versions.contains(resource);
}

void Store::push_message(SystemMessage message) {
    alert = true;
    {
        std::lock_guard lock(mutex);
        messages.push_back(std::move(message));
        ++messages_pushed;
        while (messages.size() > max_messages) messages.pop_front();
    }
    wake();
}

std::vector<SystemMessage> Store::messages_snapshot() const {
    std::lock_guard lock(mutex);
    return {messages.begin(), messages.end()};
}

Store::MessagesFrom Store::messages_from(std::uint64_t first) const {
    std::lock_guard lock(mutex);
    MessagesFrom from;
    // messages_pushed counts every message ever pushed, while the deque keeps only the latest, so
    // this is the number of the oldest one held: after 10 pushes with max_messages 4, oldest is 6
    // and the deque holds 6 to 9.
    from.oldest = messages_pushed - messages.size();
    if (first >= messages_pushed) return from;
    // A first older than oldest starts at the front: first 8 skips 2 and returns 8 and 9, and
    // first 3 returns 6 to 9. A returned oldest above first shows that some messages were already
    // dropped.
    const auto skip = static_cast<std::ptrdiff_t>(std::max(first, from.oldest) - from.oldest);
    from.messages.assign(std::next(messages.begin(), skip), messages.end());
    return from;
}

std::size_t Store::message_count() const {
    std::lock_guard lock(mutex);
    return messages.size();
}

void Store::set_batch(std::int32_t status, std::string message) {
    {
        std::lock_guard lock(mutex);
        batch_status = status;
        batch_message = std::move(message);
    }
    wake();
}

std::int32_t Store::get_batch_status() const {
    std::lock_guard lock(mutex);
    return batch_status;
}

std::string Store::get_batch_message() const {
    std::lock_guard lock(mutex);
    return batch_message;
}
