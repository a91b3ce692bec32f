// The stand-in data service of the test tree: a separate process on the fixed loopback ports of
// the data service (5555: HTTP and the batch-log WebSocket) and the batch service (5678).
// It keeps records in memory per fiscal year, starting from the same demo data at every start,
// and has a control interface under "/__control/" that the tests use to make the next request
// to a path fail, read back what was received, push batch-log frames and reset the data.
#include <drogon/HttpAppFramework.h>
#include <drogon/WebSocketController.h>
#include <json/json.h>
#include <sys/prctl.h>
#include <trantor/net/TcpConnection.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "records.hpp"

namespace {

constexpr const char* host = "127.0.0.1";
constexpr std::uint16_t data_port = 5555;
constexpr std::uint16_t batch_port = 5678;
const std::string control_prefix = "/__control/";

// How the next request to a path is answered instead of (or on top of) the normal answer.
struct Override {
    std::string path;
    std::string method;  // empty: any method
    std::optional<int> status;
    std::optional<std::string> body;  // raw body, sent as text/plain
    bool drop = false;                // close the connection without an answer
    double delay = 0;                 // seconds before the answer goes out
    bool hang = false;                // keep the connection open with no answer
    std::map<std::string, std::string> cookies;
};

struct Service {
    std::mutex mutex;
    standin::Records records;
    std::deque<Override> overrides;
    Json::Value log{Json::arrayValue};
    std::set<drogon::WebSocketConnectionPtr> channels;
    // WebSocket upgrades told to hang: their answers are held here, never sent
    std::vector<drogon::AdviceCallback> hung;

    void record(Json::Value entry) {
        std::lock_guard lock(mutex);
        log.append(std::move(entry));
    }
};

Service& service() {
    static Service instance;
    return instance;
}

std::optional<Json::Value> parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        return std::nullopt;
    return value;
}

drogon::HttpResponsePtr json_response(int status, const Json::Value& body) {
    auto response = drogon::HttpResponse::newHttpJsonResponse(body);
    response->setStatusCode(static_cast<drogon::HttpStatusCode>(status));
    return response;
}

drogon::HttpResponsePtr text_response(int status, std::string body) {
    auto response = drogon::HttpResponse::newHttpResponse();
    response->setStatusCode(static_cast<drogon::HttpStatusCode>(status));
    response->setContentTypeCode(drogon::CT_TEXT_PLAIN);
    response->setBody(std::move(body));
    return response;
}

Json::Value describe(const drogon::HttpRequestPtr& request) {
    Json::Value entry;
    entry["kind"] = "http";
    entry["port"] = request->localAddr().toPort();
    entry["method"] = std::string(drogon::to_string_view(request->method()));
    entry["path"] = request->path();
    entry["query"] = request->query();
    entry["body"] = std::string(request->body());
    Json::Value headers(Json::objectValue);
    for (const auto& [name, value] : request->headers()) headers[name] = value;
    entry["headers"] = headers;
    // the framework reads the "cookie" header into the request's cookies
    Json::Value cookies(Json::objectValue);
    for (const auto& [name, value] : request->getCookies()) cookies[name] = value;
    entry["cookies"] = cookies;
    return entry;
}

std::optional<Override> take_override(const std::string& path, const std::string& method) {
    std::lock_guard lock(service().mutex);
    auto& pending = service().overrides;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->path == path && (it->method.empty() || it->method == method)) {
            Override found = *it;
            pending.erase(it);
            return found;
        }
    }
    return std::nullopt;
}

// The data service's resource paths.
drogon::HttpResponsePtr data_answer(const drogon::HttpRequestPtr& request) {
    std::lock_guard lock(service().mutex);
    standin::Resource* resource = service().records.resource_for(request->path());
    if (!resource) return json_response(404, Json::Value("no such path"));
    standin::Answer answer;
    if (request->method() == drogon::Get) {
        const std::string year = request->getParameter("year");
        int value = 0;
        try {
            std::size_t used = 0;
            value = std::stoi(year, &used);
            if (used != year.size()) throw std::invalid_argument(year);
        } catch (const std::exception&) {
            return json_response(400, Json::Value("year missing"));
        }
        answer = resource->list(value);
    } else {
        auto body = parse(std::string(request->body()));
        if (!body) return json_response(400, Json::Value("body is not JSON"));
        switch (request->method()) {
            case drogon::Post:
                answer = resource->insert(*body, standin::now_text());
                break;
            case drogon::Put:
                answer = resource->update(*body, standin::now_text());
                break;
            case drogon::Delete:
                answer = resource->remove(*body);
                break;
            default:
                return json_response(405, Json::Value("method not allowed"));
        }
    }
    return json_response(answer.status, answer.body);
}

// The batch service: only the compile request.
drogon::HttpResponsePtr batch_answer(const drogon::HttpRequestPtr& request) {
    if (request->path() != "/batchtes/compile")
        return json_response(404, Json::Value("no such path"));
    if (request->method() != drogon::Post) return json_response(405, Json::Value("POST only"));
    auto body = parse(std::string(request->body()));
    if (!body || !body->isObject() || !(*body)["user"].isString() || !(*body)["year"].isInt() ||
        !(*body)["closed_off"].isBool())
        return json_response(400, Json::Value("user, year and closed_off expected"));
    return json_response(200, *body);
}

drogon::HttpResponsePtr control_answer(const drogon::HttpRequestPtr& request) {
    const std::string what = request->path().substr(control_prefix.size());
    auto& s = service();
    if (what == "health") return json_response(200, Json::Value("ok"));
    if (what == "requests" && request->method() == drogon::Get) {
        std::lock_guard lock(s.mutex);
        return json_response(200, s.log);
    }
    if (what == "requests" && request->method() == drogon::Delete) {
        std::lock_guard lock(s.mutex);
        s.log = Json::Value(Json::arrayValue);
        return json_response(200, Json::Value("cleared"));
    }
    if (what == "reset" && request->method() == drogon::Post) {
        std::lock_guard lock(s.mutex);
        s.records.reset();
        s.overrides.clear();
        s.log = Json::Value(Json::arrayValue);
        return json_response(200, Json::Value("reset"));
    }
    if (what == "next" && request->method() == drogon::Post) {
        auto body = parse(std::string(request->body()));
        if (!body || !body->isObject() || !(*body)["path"].isString())
            return json_response(400, Json::Value("path expected"));
        Override next;
        next.path = (*body)["path"].asString();
        next.method = body->get("method", "").asString();
        if (body->isMember("status")) next.status = (*body)["status"].asInt();
        if (body->isMember("body")) next.body = (*body)["body"].asString();
        next.drop = body->get("drop", false).asBool();
        next.delay = body->get("delay", 0).asDouble();
        next.hang = body->get("hang", false).asBool();
        const Json::Value& cookies = (*body)["cookies"];
        if (cookies.isObject())
            for (const auto& name : cookies.getMemberNames())
                next.cookies[name] = cookies[name].asString();
        std::lock_guard lock(s.mutex);
        s.overrides.push_back(std::move(next));
        return json_response(200, Json::Value("queued"));
    }
    if (what == "push" && request->method() == drogon::Post) {
        std::set<drogon::WebSocketConnectionPtr> channels;
        {
            std::lock_guard lock(s.mutex);
            channels = s.channels;
        }
        const std::string text(request->body());
        for (const auto& channel : channels) channel->send(text);
        Json::Value sent;
        sent["sent"] = Json::UInt(channels.size());
        return json_response(200, sent);
    }
    return json_response(404, Json::Value("no such control"));
}

void handle(const drogon::HttpRequestPtr& request,
            std::function<void(const drogon::HttpResponsePtr&)>&& respond) {
    if (request->path().rfind(control_prefix, 0) == 0) {
        respond(control_answer(request));
        return;
    }
    service().record(describe(request));
    const std::string method(drogon::to_string_view(request->method()));
    std::optional<Override> once = take_override(request->path(), method);
    if (once && once->drop) {
        if (auto connection = request->getConnectionPtr().lock()) connection->forceClose();
        return;
    }
    drogon::HttpResponsePtr response;
    if (once && once->body) {
        response = text_response(once->status.value_or(200), *once->body);
    } else if (once && once->status && *once->status != 200) {
        // a forced failure changes no record; statuses that allow no body get none
        const int status = *once->status;
        if (status == 204 || status == 304 || (status >= 100 && status < 200)) {
            response = text_response(status, "");
        } else {
            Json::Value body;
            body["error"] = "forced by the control interface";
            response = json_response(status, body);
        }
    } else if (request->localAddr().toPort() == batch_port) {
        response = batch_answer(request);
    } else {
        response = data_answer(request);
    }
    if (once)
        for (const auto& [name, value] : once->cookies) {
            drogon::Cookie cookie(name, value);
            cookie.setPath("/");
            response->addCookie(std::move(cookie));
        }
    if (once && once->delay > 0) {
        drogon::app().getLoop()->runAfter(
            once->delay, [respond = std::move(respond), response] { respond(response); });
        return;
    }
    respond(response);
}

}  // namespace

// The batch-log channel's upgrade request, before the framework takes it: recorded as
// "ws-upgrade", and answered with a status, dropped or left hanging when the control interface
// queued that for the path "/websockets".
void upgrade_advice(const drogon::HttpRequestPtr& request, drogon::AdviceCallback&& answer,
                    drogon::AdviceChainCallback&& pass) {
    if (request->path() != "/websockets") {
        pass();
        return;
    }
    Json::Value entry = describe(request);
    entry["kind"] = "ws-upgrade";
    // seconds on the steady clock, so that a test can measure the pauses between attempts
    entry["at"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    service().record(entry);
    std::optional<Override> once = take_override("/websockets", "GET");
    if (!once) {
        pass();
    } else if (once->hang) {
        std::lock_guard lock(service().mutex);
        service().hung.push_back(std::move(answer));
    } else if (once->drop) {
        if (auto connection = request->getConnectionPtr().lock()) connection->forceClose();
    } else {
        answer(text_response(once->status.value_or(503), ""));
    }
}

// The batch-log channel: records connections, pings and texts; frames are pushed through the
// control interface.
class BatchChannel : public drogon::WebSocketController<BatchChannel, false> {
  public:
    void handleNewMessage(const drogon::WebSocketConnectionPtr&, std::string&& message,
                          const drogon::WebSocketMessageType& type) override {
        Json::Value entry;
        entry["path"] = "/websockets";
        if (type == drogon::WebSocketMessageType::Ping)
            entry["kind"] = "ping";
        else if (type == drogon::WebSocketMessageType::Text)
            entry["kind"] = "text";
        else
            return;
        entry["body"] = message;
        service().record(entry);
    }
    void handleNewConnection(const drogon::HttpRequestPtr& request,
                             const drogon::WebSocketConnectionPtr& channel) override {
        Json::Value entry = describe(request);
        entry["kind"] = "ws-connect";
        service().record(entry);
        std::lock_guard lock(service().mutex);
        service().channels.insert(channel);
    }
    void handleConnectionClosed(const drogon::WebSocketConnectionPtr& channel) override {
        std::lock_guard lock(service().mutex);
        service().channels.erase(channel);
    }

    WS_PATH_LIST_BEGIN
    WS_PATH_ADD("/websockets");
    WS_PATH_LIST_END
};

int main(int argc, char** argv) {
    // A test fixture starts the service with this flag, so that a test process that crashes
    // takes it along instead of leaving the fixed ports taken for the tests after it.
    if (argc > 1 && std::string_view(argv[1]) == "--die-with-parent") {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() == 1) return 0;
    }
    auto& app = drogon::app();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("kiv-standin-" + std::to_string(::getpid()));
    app.setUploadPath(scratch.string());
    app.setLogLevel(trantor::Logger::kWarn);
    app.addListener(host, data_port);
    app.addListener(host, batch_port);
    app.setDefaultHandler(handle);
    app.registerController(std::make_shared<BatchChannel>());
    app.registerPreRoutingAdvice(upgrade_advice);
    app.registerBeginningAdvice([scratch] {
        std::error_code error;
        std::filesystem::remove_all(scratch, error);
        std::cout << "[standin] listening on " << host << ":" << data_port << " and " << host << ":"
                  << batch_port << std::endl;
    });
    service();  // the demo data before the first request
    app.run();
    return 0;
}
