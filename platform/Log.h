// The developer log: diagnostic lines that never reach the player.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fab {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;
    void write(std::string line);
    // Lines also go to sink as they are written (the app's console, a tool's stderr).
    void setSink(Sink sink) { sink_ = std::move(sink); }
    // The most recent lines, oldest first (kept to a bounded number).
    const std::vector<std::string>& lines() const { return lines_; }

private:
    static constexpr std::size_t kKeep = 1000;
    std::vector<std::string> lines_;
    Sink sink_;
};

}  // namespace fab
