/*
 * Slides a window over the output as long as the watched text, ignoring CR bytes, and compares it
 * after each byte; once a match is found it stays seen and further bytes are ignored.
 */
#include "app/cli_text_watch.h"

namespace pinwright::cli {

void TextWatch::put(unsigned char byte)
{
    if (seen_ || text_.empty() || byte == '\r') return;
    window_.push_back(static_cast<char>(byte));
    if (window_.size() > text_.size()) window_.erase(0, window_.size() - text_.size());
    seen_ = window_ == text_;
}

}  // namespace pinwright::cli
