#pragma once
// Gives an answer's bytes to a reader as the exchange's connection buffer does: in pieces whose
// sizes cycle through `sizes`, what the reader left untaken given again with the next piece,
// until the bytes run out or the reading ends. Shared by the reader's unit tables and its fuzz
// target, so both hold the reader to the same feeding rule. Header only: the fuzz tree is built
// apart, by another compiler.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "web/request/answer_reader.hpp"

namespace kiv::test {

struct FedInPieces {
    // what the reader left untaken when the feeding stopped
    std::string pending;
    // how much of the bytes was handed over (past the end when the last piece was short)
    std::size_t at = 0;
};

// `taken(count, offered)` sees each feed's result against the bytes it was offered.
template <class Taken>
FedInPieces feed_in_pieces(kiv::web::request::AnswerReader& reader, std::string_view wire,
                           const std::vector<std::size_t>& sizes, Taken&& taken) {
    FedInPieces fed;
    for (std::size_t piece = 0;
         fed.at < wire.size() && reader.state() == kiv::web::request::AnswerReader::State::READING;
         ++piece) {
        const std::size_t size = sizes[piece % sizes.size()];
        fed.pending.append(wire.substr(fed.at, size));
        fed.at += size;
        const std::size_t count = reader.feed(fed.pending);
        taken(count, fed.pending.size());
        fed.pending.erase(0, count);
    }
    return fed;
}

}  // namespace kiv::test
