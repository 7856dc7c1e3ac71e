/*
 * Passes each line to the sink, then stores it, bounded.
 */
#include "platform/Log.h"

namespace fab {

void Log::write(std::string line) {
    if (sink_) sink_(line);
    if (lines_.size() >= kKeep) lines_.erase(lines_.begin());
    lines_.push_back(std::move(line));
}

}  // namespace fab
