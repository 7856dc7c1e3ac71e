// The display: its size in pixels and the full-screen resolution the game asks for.
#pragma once

#include <functional>
#include <optional>

namespace fab {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

class Screen {
public:
    Screen(int widthPx = 1080, int heightPx = 1920) : width_(widthPx), height_(heightPx) {}
    int width() const { return width_; }
    int height() const { return height_; }
    // Width divided by height, as the game compares it.
    float aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 0.0f; }
    void request(Resolution r);
    const std::optional<Resolution>& requested() const { return requested_; }
    // The app applies a request to its window.
    void setOnRequest(std::function<void(const Resolution&)> f) { onRequest_ = std::move(f); }

private:
    int width_;
    int height_;
    std::optional<Resolution> requested_;
    std::function<void(const Resolution&)> onRequest_;
};

}  // namespace fab
