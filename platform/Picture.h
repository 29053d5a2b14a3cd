#pragma once
// Pictures: a graphic (one picture in one format) and the picture holder
// that a picture control owns and loads its faces into.
#include <functional>
#include <memory>
#include <string>

class QImage;

namespace vcl {

// One picture. Its size is known once it is loaded; its pixels are decoded
// the first time they are asked for and then kept.
class TGraphic {
public:
    TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;
    virtual ~TGraphic() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool Empty() const = 0;

    // The decoded pixels in a format that paints without conversion, or
    // nullptr when there is nothing to draw: an empty picture, damaged pixel
    // data or a picture too large to decode. Decoded at the first call only.
    virtual const QImage* Bitmap() const = 0;
};

// Holds the current graphic of a picture control.
class TPicture {
public:
    TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    ~TPicture();

    // The current graphic, or nullptr before anything was loaded.
    const TGraphic* Graphic() const { return graphic_.get(); }

    // Loads the file `fileName` (relative names against the working directory)
    // in the format its extension names: "jpg" or "jpeg" in any case.
    // The current graphic is replaced only once the file and its header have
    // been read; on failure it stays. Throws EInvalidGraphic for another
    // extension, EFOpenError (with the full path) when the file cannot be
    // read, EJPEG when it is not empty and holds no JPEG header.
    void LoadFromFile(const std::string& fileName);

    // Loads a picture built into the program, e.g. ":/quenlark/skin.jpg".
    // Throws Exception when there is no such resource, and the errors of
    // LoadFromFile for its format and content.
    void LoadFromResource(const std::string& qtResourcePath);

    // Makes `graphic` (nullptr for none) the current graphic.
    void Assign(std::unique_ptr<TGraphic> graphic);

    // Called after every change of the current graphic, so that the owner can
    // schedule a repaint.
    std::function<void()> OnChange;

private:
    std::unique_ptr<TGraphic> graphic_;
};

}  // namespace vcl
