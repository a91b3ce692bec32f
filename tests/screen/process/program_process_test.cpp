// The real executable, started as a process from another folder, headless.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "client_process.hpp"

using kiv::test::ClientProcess;

TEST(ClientProcess, StartsInItsOwnFolderLoadsItsResourcesAndKeepsRunning) {
    ClientProcess client;
    client.read_for(std::chrono::seconds(20), "ttf_path");
    // no data service listens: the WebSocket failure is logged and the program runs on
    for (int i = 0;
         i < 100 && client.err().find("WebSocket connection failed") == std::string::npos; ++i) {
        client.read_for(std::chrono::milliseconds(100));
    }
    client.read_for(std::chrono::seconds(1));
    EXPECT_TRUE(client.alive()) << client.out() << client.err();
    EXPECT_NE(client.err().find("WebSocket connection failed"), std::string::npos) << client.err();

    const auto folder = std::filesystem::path(KIV_CLIENT_PATH).parent_path();
    EXPECT_EQ(client.out().rfind(
                  "カレントディレクトリを以下に変更しました: \"" + folder.string() + "\"\n", 0),
              0U)
        << client.out();
    EXPECT_NE(client.out().find("[SQL_Engine] png_path => ../share/png\n"), std::string::npos);
    EXPECT_NE(client.out().find("[SQL_Engine] ttf_path => ../share/ttf\n"), std::string::npos);
    EXPECT_NE(client.err().find("Available renderer drivers:"), std::string::npos) << client.err();
}
