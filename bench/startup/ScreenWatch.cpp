/*
 * Collects the rectangles the X server reports as drawn on the root window into one growing box,
 * and copies parts of the screen into plain pixel vectors for comparison. The constructor opens
 * the connection and registers for damage, and the other calls share that connection and its event
 * queue. Restart begins a new box, TakeDamage adds waiting events to it, and Drawn gives the
 * result to pass to Read. Shows reads the box of an earlier picture again and compares the two.
 */
#include "ScreenWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quenlark::bench {

namespace {

// A blinking text cursor is one pixel wide and a line high.
constexpr int kPixelsAllowedToDiffer = 64;

Box Union(const Box& a, const Box& b)
{
    // An empty box must not take part in the minimum: with the initial 0,0,0,0, a first draw at
    // 100,100 would stretch the box to the screen's corner.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

// One shared-memory image per size read, kept for the watch's life: the
// runs read the same box again and again.
struct ScreenWatch::X {
    Display* display = nullptr;
    Window root = 0;
    Damage damage = 0;
    int damageEvent = 0;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};

    void DropImage()
    {
        if (image == nullptr) return;
        XShmDetach(display, &segment);
        XDestroyImage(image);
        ::shmdt(segment.shmaddr);
        image = nullptr;
    }

    // The returned image stays valid until a call with another size, which drops it and makes a
    // new one.
    XImage& ImageOf(int width, int height)
    {
        if (image != nullptr && image->width == width && image->height == height) return *image;
        DropImage();
        const int screen = DefaultScreen(display);
        // Created without data, because the segment's size depends on bytes_per_line, which Xlib
        // works out here.
        image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                nullptr, &segment, width, height);
        if (image == nullptr) throw std::runtime_error("the X server cannot make a shared-memory image");
        segment.shmid = ::shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
        segment.shmaddr = image->data = static_cast<char*>(::shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        XShmAttach(display, &segment);
        // XShmAttach only queues a request; the round trip lets the server attach before the id is
        // marked for removal.
        XSync(display, False);
        ::shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides detach
        return *image;
    }
};

ScreenWatch::ScreenWatch() : x_(std::make_unique<X>())
{
    x_->display = XOpenDisplay(nullptr);
    if (x_->display == nullptr) throw std::runtime_error("cannot open the X display");
    int error = 0;
    if (!XDamageQueryExtension(x_->display, &x_->damageEvent, &error))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XShmQueryExtension(x_->display)) throw std::runtime_error("the X server has no MIT-SHM extension");
    int fixesEvent = 0;
    int major = 5, minor = 0;
    if (!XFixesQueryExtension(x_->display, &fixesEvent, &error) || !XFixesQueryVersion(x_->display, &major, &minor))
        throw std::runtime_error("the X server has no XFIXES extension");
    x_->root = DefaultRootWindow(x_->display);
    // The sync below puts the registration in place before the constructor returns, so draws by a
    // program started afterwards are reported.
    x_->damage = XDamageCreate(x_->display, x_->root, XDamageReportDeltaRectangles);
    XSync(x_->display, False);
}

ScreenWatch::~ScreenWatch()
{
    // The image and the damage object both need the open connection, so it is closed last.
    x_->DropImage();
    XDamageDestroy(x_->display, x_->damage);
    XCloseDisplay(x_->display);
}

int ScreenWatch::Descriptor() const { return ConnectionNumber(x_->display); }

// QueuedAlready counts events Xlib has already read, without touching the connection.
bool ScreenWatch::NewsQueued() const { return XEventsQueued(x_->display, QueuedAlready) > 0; }

// Empties the server's damage region too: it reports only what grows it.
void ScreenWatch::Restart()
{
    // The sync brings in events for earlier draws. TakeDamage then adds them to the old box, so
    // the box is cleared last.
    XDamageSubtract(x_->display, x_->damage, None, None);
    XSync(x_->display, False);
    TakeDamage();
    drawn_ = {};
}

// Each event names a rectangle newly drawn (the damage region grew); a
// batch of them is taken before the screen is read.
bool ScreenWatch::TakeDamage()
{
    bool damaged = false;
    while (XPending(x_->display) > 0) {
        XEvent event;
        XNextEvent(x_->display, &event);
        // The server assigns extension event numbers at run time, hence the base fetched in the
        // constructor.
        if (event.type != x_->damageEvent + XDamageNotify) continue;
        const auto& notice = reinterpret_cast<const XDamageNotifyEvent&>(event);
        drawn_ = Union(drawn_, {notice.area.x, notice.area.y, notice.area.x + notice.area.width,
                                notice.area.y + notice.area.height});
        damaged = true;
    }
    return damaged;
}

ScreenPicture ScreenWatch::Read(const Box& box)
{
    XImage& image = x_->ImageOf(box.Width(), box.Height());
    if (!XShmGetImage(x_->display, x_->root, &image, box.left, box.top, AllPlanes))
        throw std::runtime_error("cannot read the screen");
    ScreenPicture picture{box, std::vector<std::uint32_t>(static_cast<size_t>(box.Width()) * box.Height())};
    // Copied row by row, since image rows may be padded while the picture's are packed.
    for (int y = 0; y < box.Height(); ++y)
        std::memcpy(&picture.pixels[static_cast<size_t>(y) * box.Width()], image.data + y * image.bytes_per_line,
                    static_cast<size_t>(box.Width()) * 4);
    return picture;
}

bool ScreenWatch::Shows(const ScreenPicture& expected)
{
    const ScreenPicture now = Read(expected.box);
    int differ = 0;
    // The mask ignores the top byte, which holds no colour. 64 differing pixels still pass; the
    // 65th ends the comparison.
    for (size_t i = 0; i < now.pixels.size(); ++i)
        if (((now.pixels[i] ^ expected.pixels[i]) & 0xFFFFFFu) != 0 && ++differ > kPixelsAllowedToDiffer) return false;
    return true;
}

}  // namespace quenlark::bench
