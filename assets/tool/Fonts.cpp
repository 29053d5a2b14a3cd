#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace draw {

namespace {
QString g_family = QStringLiteral("DejaVu Sans");
}

bool registerFonts()
{
    // Only the regular face is registered: Wine's "Tahoma Bold" has hairline
    // strokes, so bold lettering is made by emboldening the regular outlines.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    g_family = families.first();
    return true;
}

QString sansFamily()
{
    return g_family;
}

QFont sansFont(int pixelSize)
{
    QFont font(g_family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(true);
    return font;
}

}  // namespace draw
