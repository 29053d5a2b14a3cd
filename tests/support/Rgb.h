#pragma once
// One pixel's colour, eight bits a channel.

namespace quenlark::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // Its brightness, with the weights of ITU-R BT.601.
    int Luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

}  // namespace quenlark::testing
