/*
 * Keeps one process-wide list of held requests, guarded by one mutex. A finite hold schedules its
 * handle on the app loop after the delay. An infinite hold stores the handle until
 * answer_held_requests queues it on the loop, or release_held_requests drops it. Entries are only
 * ever appended, so held_requests reports every request held so far. "open" counts the unanswered
 * ones whose connection is still up.
 */
#include "held_requests.hpp"

#include <drogon/HttpAppFramework.h>
#include <trantor/net/TcpConnection.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace standin {

namespace {

struct HeldRequest {
    // A weak pointer, so holding does not keep the connection alive. Locking it later tells
    // whether the connection still exists.
    std::weak_ptr<trantor::TcpConnection> connection;
    std::function<void()> handle;  // kept, not run, while the request is held for good
    bool answered = false;
};

struct HeldList {
    std::mutex mutex;
    std::vector<std::shared_ptr<HeldRequest>> all;
    std::vector<drogon::AdviceCallback> unanswered;
};
HeldList& held_list() {
    static HeldList instance;
    return instance;
}

}  // namespace

void hold_request(const drogon::HttpRequestPtr& request, double seconds,
                  std::function<void()> handle) {
    auto held = std::make_shared<HeldRequest>();
    held->connection = request->getConnectionPtr();
    // An infinite `seconds` means no timer. Only then is the handle stored in the entry.
    const bool for_good = std::isinf(seconds);
    if (for_good) held->handle = std::move(handle);
    {
        std::lock_guard lock(held_list().mutex);
        held_list().all.push_back(held);
    }
    if (for_good) return;
    drogon::app().getLoop()->runAfter(seconds, [held, handle = std::move(handle)] {
        {
            std::lock_guard lock(held_list().mutex);
            // Marked answered under the lock before the handle runs, so held_requests stops
            // counting it as open.
            held->answered = true;
        }
        handle();
    });
}

unsigned answer_held_requests() {
    std::vector<std::function<void()>> handles;
    {
        std::lock_guard lock(held_list().mutex);
        for (const auto& held : held_list().all)
            if (held->handle) {
                // exchange empties the stored handle, so a later call neither runs it again nor
                // counts it.
                handles.push_back(std::exchange(held->handle, nullptr));
                held->answered = true;
            }
    }
    // where a timed hold's handle runs too
    for (auto& handle : handles) drogon::app().getLoop()->queueInLoop(std::move(handle));
    return unsigned(handles.size());
}

void keep_unanswered(drogon::AdviceCallback&& answer) {
    std::lock_guard lock(held_list().mutex);
    held_list().unanswered.push_back(std::move(answer));
}

void release_held_requests() {
    std::vector<std::function<void()>> handles;
    std::vector<drogon::AdviceCallback> unanswered;
    {
        std::lock_guard lock(held_list().mutex);
        for (const auto& held : held_list().all)
            if (held->handle) handles.push_back(std::exchange(held->handle, nullptr));
        // The kept callbacks are moved out while locked, and the list is left empty.
        unanswered.swap(held_list().unanswered);
    }
    // destroyed here, outside the lock: a connection's end can call back into the service
}

Json::Value held_requests() {
    std::lock_guard lock(held_list().mutex);
    Json::UInt open = 0;
    for (const auto& held : held_list().all) {
        const auto connection = held->connection.lock();
        // Counts a request as open only while it is unanswered and its connection still exists and
        // is connected.
        if (!held->answered && connection && connection->connected()) ++open;
    }
    Json::Value counts;
    counts["held"] = Json::UInt(held_list().all.size());
    counts["open"] = open;
    return counts;
}

}  // namespace standin
