#pragma once
// Watches Serial's output for a text ("--expect-text", "--fail-text")
// without keeping the output: only the last bytes, as many as the text is
// long, are held.

#include <cstddef>
#include <string>

namespace pinwright::cli {

class TextWatch {
public:
    explicit TextWatch(std::string text) : text_(std::move(text)) {}

    // One byte of output as the runner shows it (a CR is no part of the text).
    void put(unsigned char byte);
    bool seen() const { return seen_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::string window_;  // at most text_.size() bytes: the latest output
    bool seen_ = false;
};

}  // namespace pinwright::cli
