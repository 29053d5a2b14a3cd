#pragma once
// The start-up seen from outside the program, as a person sees it: what the
// X server shows. The watch asks the server for damage on the root window,
// so it sleeps until something is drawn, and then reads the drawn box back
// through shared memory. It never looks inside the program and takes no CPU
// while the program works between draws.
#include <cstdint>
#include <memory>
#include <vector>

namespace quenlark::bench {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A rectangle of the screen as it was read, one 32-bit pixel each.
struct ScreenPicture {
    Box box;
    std::vector<std::uint32_t> pixels;
};

class ScreenWatch {
public:
    ScreenWatch();  // on the X server named by DISPLAY; throws when it cannot
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The connection's descriptor: readable when the server has news.
    int Descriptor() const;
    // Forgets what was drawn so far: the next damage starts a new box.
    void Restart();
    // True when news from the server already waits in this client.
    bool NewsQueued() const;
    // Takes the damage the server has reported; true when there was some.
    bool TakeDamage();
    // The box around everything drawn since Restart.
    Box Drawn() const { return drawn_; }
    ScreenPicture Read(const Box& box);
    // True when the screen shows `expected` again, but for a few pixels (a
    // text cursor blinks).
    bool Shows(const ScreenPicture& expected);

private:
    struct X;
    std::unique_ptr<X> x_;
    Box drawn_;
};

}  // namespace quenlark::bench
