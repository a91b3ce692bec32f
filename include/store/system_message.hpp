#pragma once
#include <cstdint>
#include <string>

#include "chrono/timer.hpp"

// One message the user must see: a refused action, a failed request, a locked update.
struct SystemMessage {
    explicit SystemMessage(std::string text);

    // "[" local "%Y/%m/%d %H:%M:%S" "]" text
    std::string display_text() const;

    std::int32_t level = 5;
    std::int32_t kind = 1;
    std::int32_t status_index = 1;
    std::uint8_t batch_code = 17;
    std::string text;
    Timer stamp;
};
