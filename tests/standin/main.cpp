// The stand-in data service of the test tree: a separate process on the fixed loopback ports of
// the data service (5555: HTTP and the batch-log WebSocket) and the batch service (5678).
// It keeps records in memory per fiscal year, starting from the same demo data at every start,
// and has a control interface under "/__control/" that the tests use to make the next request
// to a path fail, read back what was received, push batch-log frames and reset the data.
#include <drogon/HttpAppFramework.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <trantor/net/TcpConnection.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "batch_channel.hpp"
#include "held_requests.hpp"
#include "service.hpp"

namespace {

constexpr const char* host = "127.0.0.1";

using standin::service;

// A forced failure changes no record; statuses that allow no body get none.
drogon::HttpResponsePtr forced_failure(int status) {
    if (status == 204 || status == 304 || (status >= 100 && status < 200))
        return standin::text_response(status, "");
    return standin::error_response(status, "forced by the control interface");
}

using Respond = std::function<void(const drogon::HttpResponsePtr&)>;

// The answer of the service the request reached, with its effects.
drogon::HttpResponsePtr own_answer(const drogon::HttpRequestPtr& request) {
    if (request->localAddr().toPort() == standin::batch_port) return standin::batch_answer(request);
    return standin::data_answer(request);
}

void answer(const drogon::HttpRequestPtr& request, const std::optional<standin::Override>& once,
            Respond&& respond);

void handle(const drogon::HttpRequestPtr& request, Respond&& respond) {
    if (standin::is_control(request)) {
        respond(standin::control_answer(request));
        return;
    }
    service().record(standin::describe(request));
    if (const auto refused = standin::strict_head_refusal(request)) {
        respond(standin::text_response(*refused, ""));
        return;
    }
    const std::string method(drogon::to_string_view(request->method()));
    std::optional<standin::Override> once = service().take_override(request->path(), method);
    if (once && once->raw) {
        standin::send_raw(request, *once->raw, [request] { return own_answer(request); });
        return;
    }
    if (once && once->hold > 0) {
        standin::hold_request(request, once->hold,
                              [request, once, respond = std::move(respond)]() mutable {
                                  answer(request, once, std::move(respond));
                              });
        return;
    }
    answer(request, once, std::move(respond));
}

// The answer to a request as the override (if any) says, or the service's own.
void answer(const drogon::HttpRequestPtr& request, const std::optional<standin::Override>& once,
            Respond&& respond) {
    if (once && once->drop) {
        if (auto connection = request->getConnectionPtr().lock()) connection->forceClose();
        return;
    }
    drogon::HttpResponsePtr response;
    if (once && once->body)
        response = standin::text_response(once->status.value_or(200), *once->body);
    else if (once && once->status && *once->status != 200)
        response = forced_failure(*once->status);
    else
        response = own_answer(request);
    if (once)
        for (const auto& [name, value] : once->cookies) {
            drogon::Cookie cookie(name, value);
            cookie.setPath("/");
            response->addCookie(std::move(cookie));
        }
    if (once && std::isinf(once->delay)) {
        // handled now (a write has landed), answered when the test lets it go
        standin::hold_request(request, once->delay,
                              [respond = std::move(respond), response] { respond(response); });
        return;
    }
    if (once && once->delay > 0) {
        drogon::app().getLoop()->runAfter(
            once->delay, [respond = std::move(respond), response] { respond(response); });
        return;
    }
    respond(response);
}

// The batch-log channel's upgrade request, before the framework takes it: recorded as
// "ws-upgrade" (with the steady-clock second it came in), and answered with a status, dropped or
// left hanging when the control interface queued that for the path "/websockets".
void upgrade_advice(const drogon::HttpRequestPtr& request, drogon::AdviceCallback&& answer,
                    drogon::AdviceChainCallback&& pass) {
    if (request->path() != "/websockets") {
        pass();
        return;
    }
    Json::Value entry = standin::describe(request);
    entry["kind"] = "ws-upgrade";
    entry["at"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    service().record(entry);
    if (const auto refused = standin::strict_head_refusal(request)) {
        answer(standin::text_response(*refused, ""));
        return;
    }
    std::optional<standin::Override> once = service().take_override("/websockets", "GET");
    if (!once) {
        pass();
    } else if (once->hang) {
        standin::keep_unanswered(std::move(answer));
    } else if (once->drop) {
        if (auto connection = request->getConnectionPtr().lock()) connection->forceClose();
    } else {
        answer(standin::text_response(once->status.value_or(503), ""));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A test fixture starts the service with this flag, so that a test process that crashes
    // takes it along instead of leaving the fixed ports taken for the tests after it.
    if (argc > 1 && std::string_view(argv[1]) == "--die-with-parent") {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() == 1) return 0;
    }
    // A seeded year's list is tens of megabytes; the first touch of fresh pages is what costs
    // most here, so large blocks stay in the heap after their answer instead of being unmapped.
    ::mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    ::mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    auto& app = drogon::app();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("kiv-standin-" + std::to_string(::getpid()));
    app.setUploadPath(scratch.string());
    app.setLogLevel(trantor::Logger::kWarn);
    // A body the framework would put in a file of the scratch folder (past 64 KiB by default)
    // would reach the handlers empty, since that folder is removed at start: bodies are held in
    // memory, as large as a control call that forces a list of long records.
    constexpr std::size_t max_body = std::size_t{64} << 20;
    app.setClientMaxBodySize(max_body);
    app.setClientMaxMemoryBodySize(max_body);
    app.addListener(host, standin::data_port);
    app.addListener(host, standin::batch_port);
    app.setDefaultHandler(handle);
    app.registerController(std::make_shared<standin::BatchChannel>());
    app.registerPreRoutingAdvice(upgrade_advice);
    // The tests stop the service with SIGTERM; what it still holds goes while its loops run.
    app.setTermSignalHandler([] {
        drogon::app().getLoop()->queueInLoop([] {
            standin::release_held_requests();
            drogon::app().quit();
        });
    });
    app.registerBeginningAdvice([scratch] {
        std::error_code error;
        std::filesystem::remove_all(scratch, error);
        std::cout << "[standin] listening on " << host << ":" << standin::data_port << " and "
                  << host << ":" << standin::batch_port << std::endl;
    });
    service();  // the demo data before the first request
    app.run();
    return 0;
}
