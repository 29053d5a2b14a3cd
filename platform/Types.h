#pragma once
// The basic shapes the program's handlers are written against: the object
// base, event signatures, colours, fonts and rectangles. No Qt here.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace vcl {

class TObject {
public:
    virtual ~TObject() = default;
};

enum class TMouseButton { mbLeft,
                          mbRight,
                          mbMiddle };

// Modifier keys and mouse buttons held during an event, as a bit set.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                      ssMiddle = 32;

// What a close does once the close handler has run: caNone keeps the window
// open; caHide closes it, and closing the main window ends the program.
enum class TCloseAction { caNone,
                          caHide };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

// An event handler that calls the member function `handler` of `object`
// with the event's arguments, as a form binds its handlers to its events.
template <class Object, class... Args>
std::function<void(Args...)> Bind(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) { (object->*handler)(std::forward<Args>(args)...); };
}

// A colour as the VCL stores it: red in the lowest byte, then green, then
// blue. Values with the top byte set name a system colour.
using TColor = std::uint32_t;
constexpr TColor RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;

// A font as the window description gives it. A negative height is the
// character height without internal leading, a positive one the cell height,
// both in pixels.
struct TFont {
    std::string name;
    int height = -11;
    bool bold = false;
    TColor color = clWindowText;
};

struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
};

}  // namespace vcl
