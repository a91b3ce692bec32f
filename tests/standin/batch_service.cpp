// The batch service (port 5678): POST /batchtes/compile answers at once and then runs the
// compile the way the client watches it on the batch-log channel: status 3, the closed period
// created, status 7 no sooner than 1.5 s after the 3.
#include <drogon/HttpAppFramework.h>

#include "batch_channel.hpp"
#include "compile.hpp"
#include "dates.hpp"
#include "service.hpp"

namespace standin {

namespace {

constexpr double ready_after_seconds = 1.6;
const std::string compile_path = "/batchtes/compile";

void run_compile(CompileArgs args) {
    push_frame(batch_log_frame(batch_waiting, "集計中", compile_path, batch_port));
    {
        std::lock_guard lock(service().mutex);
        compile(service().records, args, now_text());
    }
    push_frame_after(ready_after_seconds,
                     batch_log_frame(batch_ready, "集計完了", compile_path, batch_port));
}

}  // namespace

drogon::HttpResponsePtr batch_answer(const drogon::HttpRequestPtr& request) {
    if (request->path() != compile_path) return error_response(404, "no such path");
    if (request->method() != drogon::Post) return error_response(405, "POST only");
    auto body = parse(request->body());
    if (!body) return error_response(400, "the body is not JSON");
    std::string problem;
    auto args = compile_args(*body, problem);
    if (!args) return error_response(400, problem);
    // after the answer has gone out
    drogon::app().getLoop()->queueInLoop([args = *args] { run_compile(args); });
    return json_response(200, *body);
}

}  // namespace standin
