#include "Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QRawFont>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unistd.h>

namespace vcl::qt {

namespace {

// Debian's Wine fonts carry a Tahoma with Cyrillic, outside fontconfig's path.
constexpr const char* kBundledFonts[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

// Asking the font database is slow (it rebuilds its family list each time),
// and a window description names the same few fonts over and over.
QString ResolveFamily(const std::string& name)
{
    static std::map<std::string, QString> resolved;
    auto known = resolved.find(name);
    if (known != resolved.end()) return known->second;
    const QString family = QString::fromStdString(name);
    const QString chosen = QFontDatabase::hasFamily(family) ? family : QStringLiteral("DejaVu Sans");
    resolved.emplace(name, chosen);
    return chosen;
}

// The cell of the VCL's height rule is the font's Windows ascent plus
// descent (usWinAscent and usWinDescent of its OS/2 table), which include the
// internal leading; the em is scaled so that the cell takes `cellHeight`
// pixels. Qt's own ascent and descent come from other tables (Tahoma's
// typographic ascent is a quarter lower), so they cannot be used for it.
std::optional<int> EmForCellFromTables(const QFont& font, int cellHeight)
{
    constexpr int kWinAscentOffset = 74;
    constexpr int kWinDescentOffset = 76;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < kWinDescentOffset + 2) return std::nullopt;
    const auto unsigned16 = [&os2](int offset) {
        return (static_cast<unsigned char>(os2[offset]) << 8) | static_cast<unsigned char>(os2[offset + 1]);
    };
    const int cellUnits = unsigned16(kWinAscentOffset) + unsigned16(kWinDescentOffset);
    if (cellUnits == 0) return std::nullopt;
    return std::max(1, qRound(cellHeight * raw.unitsPerEm() / cellUnits));
}

// For a font without those tables: the largest em whose Qt cell still fits.
int EmForCellFromMetrics(const QFont& font, int cellHeight)
{
    QFont trial(font);
    int pixels = cellHeight;
    for (; pixels > 1; --pixels) {
        trial.setPixelSize(pixels);
        if (QFontMetrics(trial).height() <= cellHeight) break;
    }
    return pixels;
}

// Once per font and cell height: a window description names the same few
// fonts over and over.
int PixelSizeForCell(const QFont& font, int cellHeight)
{
    static std::map<std::tuple<QString, bool, int>, int> sizes;
    const auto key = std::make_tuple(font.family(), font.bold(), cellHeight);
    auto known = sizes.find(key);
    if (known != sizes.end()) return known->second;
    QFont sized(font);
    sized.setPixelSize(cellHeight);
    const int pixels = EmForCellFromTables(sized, cellHeight).value_or(EmForCellFromMetrics(font, cellHeight));
    sizes.emplace(key, pixels);
    return pixels;
}

}  // namespace

void RegisterBundledFonts()
{
    for (const char* path : kBundledFonts)
        if (::access(path, R_OK) == 0) QFontDatabase::addApplicationFont(QString::fromUtf8(path));
}

QFont ToQFont(const TFont& font)
{
    QFont qfont(ResolveFamily(font.name));
    qfont.setBold(font.bold);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    if (font.height < 0) {
        qfont.setPixelSize(-font.height);
        return qfont;
    }
    qfont.setPixelSize(PixelSizeForCell(qfont, font.height));
    return qfont;
}

QColor ToQColor(TColor color)
{
    if (color == clBtnFace) return QGuiApplication::palette().color(QPalette::Button);
    if (color == clWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace vcl::qt
