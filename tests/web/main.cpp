// The request tests: every process starts its own stand-in service and one web layer.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "web_environment.hpp"

namespace kiv::test {

namespace {

Web* shared = nullptr;

class WebEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        web_.standin = std::make_unique<StandinProcess>(KIV_STANDIN_PATH);
        web_.store = std::make_unique<Store>();
        web_.sigint_before = disposition_of(SIGINT);
        web_.sigterm_before = disposition_of(SIGTERM);
        web_.io = std::make_unique<kiv::web::IOLoop>();
        web_.io->start();
        web_.io->b_connect(web_.store.get());
        web_.control = std::make_unique<StandinControl>();
        web_.mod = kiv::gui::MOD(nullptr, nullptr, nullptr, web_.store.get(), web_.io.get());
        shared = &web_;
        // every test starts with the channel open
        ASSERT_TRUE(wait_until([] { return entries("ws-connect").size() == 1; }));
        web_.ws_connect = entries("ws-connect")[0];
    }
    void TearDown() override {
        shared = nullptr;
        // The service goes first, as when it stops under a running client: an exchange it
        // still held (a test of time-outs) sees its connection closed while the network thread
        // runs, which is what frees the HTTP client that waited on it.
        web_.control.reset();
        web_.standin.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        web_.io.reset();
        web_.store.reset();
    }

  private:
    Web web_;
};

}  // namespace

Web& web() {
    return *shared;
}

Json::Value entries(const std::string& kind) {
    Json::Value found(Json::arrayValue);
    for (const auto& entry : web().control->requests())
        if (entry["kind"].asString() == kind) found.append(entry);
    return found;
}

int teardown_child();
int held_thread_child();

}  // namespace kiv::test

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--teardown-child") return kiv::test::teardown_child();
    if (argc > 1 && std::string(argv[1]) == "--held-thread-child")
        return kiv::test::held_thread_child();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new kiv::test::WebEnvironment);
    return RUN_ALL_TESTS();
}
