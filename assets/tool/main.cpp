// Draws Quenlark's artwork: the skin, the initial button faces, the face
// files for the working folder and the program icon. Run by
// scripts/draw-assets; the pictures it writes are committed, so every run
// must give the same bytes.

#include "ButtonFaces.h"
#include "Fonts.h"
#include "Icon.h"
#include "JpegWriter.h"
#include "Layout.h"
#include "Skin.h"

#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// From assets/CMakeLists.txt, where the program embeds and installs the same sizes.
constexpr int iconSizes[] = {QUENLARK_ICON_SIZES};
constexpr int faceQuality = 95;

void writeButtons(const QImage& skin, const fs::path& out)
{
    for (const draw::ButtonPlace& place : draw::buttonPlaces()) {
        const std::string stem = place.fileStem.toStdString();
        const QImage raised = draw::buttonFace(skin, place, draw::ButtonLook::Raised);
        const QImage pressed = draw::buttonFace(skin, place, draw::ButtonLook::Pressed);
        // The round face is embedded progressive, the others baseline. The
        // faces are tiny, so a higher quality costs little and keeps their
        // edges matching the skin around them.
        const draw::JpegOptions face{.quality = faceQuality, .progressive = false};
        draw::writeJpeg(raised, out / "initial" / (stem + ".jpg"), {.quality = faceQuality, .progressive = place.round});
        draw::writeJpeg(raised, out / "faces" / (stem + "_normal.jpg"), face);
        draw::writeJpeg(pressed, out / "faces" / (stem + "_down.jpg"), face);
    }
}

void writeIcons(const fs::path& out)
{
    fs::create_directories(out / "icon");
    for (int size : iconSizes) {
        const fs::path file = out / "icon" / ("quenlark-" + std::to_string(size) + ".png");
        QImageWriter writer(QString::fromStdString(file.string()), "png");
        writer.setQuality(0);  // for PNG: the strongest compression
        if (!writer.write(draw::iconImage(size)))
            throw std::runtime_error("cannot write " + file.string() + ": " + writer.errorString().toStdString());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS-FOLDER\n", argv[0]);
        return 2;
    }
    // Only fonts and raster painting are needed; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!draw::registerFonts())
        std::fprintf(stderr, "Tahoma not found; lettering falls back to %s\n", qPrintable(draw::sansFamily()));

    try {
        const fs::path out(argv[1]);
        const QImage skin = draw::skinImage();
        draw::writeJpeg(skin, out / "skin.jpg", {});
        writeButtons(skin, out);
        writeIcons(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
