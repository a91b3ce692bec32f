/*
 * Swaps itself in as the buffer of std::cerr on construction and puts the old one back on
 * destruction, so captures must end in reverse order of creation. No put area is ever set, so each
 * write reaches overflow or xsputn, which append to one string under a mutex and wake every
 * waiter.
 */
#pragma once
// Collects what any thread writes to std::cerr while it lives.
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

namespace kiv::test {

class StderrCapture : public std::streambuf {
  public:
    StderrCapture() : old_(std::cerr.rdbuf(this)) {}
    ~StderrCapture() override { std::cerr.rdbuf(old_); }

    std::string text() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
    // Waits until `part` has been written; false if the limit passed first.
    template <class Rep, class Period>
    bool wait_for(const std::string& part, std::chrono::duration<Rep, Period> limit) const {
        std::unique_lock lock(mutex_);
        // The predicate is checked before any wait, so text written earlier returns true at once.
        return written_.wait_for(lock, limit,
                                 [&] { return text_.find(part) != std::string::npos; });
    }

  protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            std::lock_guard lock(mutex_);
            text_.push_back(static_cast<char>(c));
            written_.notify_all();
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(mutex_);
        text_.append(s, static_cast<std::size_t>(n));
        written_.notify_all();
        return n;
    }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable written_;
    std::string text_;
    // The buffer taken from std::cerr, put back by the destructor.
    std::streambuf* old_;
};

}  // namespace kiv::test
