#pragma once
#include <string>

namespace kiv {

// A fresh random (version 4) UUID as 36 lower-case characters per construction.
// Safe to construct on any thread.
class Uuid {
  public:
    Uuid();
    operator std::string() const { return text_; }
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

}  // namespace kiv
