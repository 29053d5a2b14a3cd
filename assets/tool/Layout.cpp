/*
 * Holds the skin's coordinates as plain tables, built afresh on every call and returned by value.
 * Frames and panels use inclusive corners, while button faces use a position and a size. Entries
 * are positional, so their values must keep the field order of the structs.
 */
#include "Layout.h"

namespace draw {

namespace {
QRect box(int left, int top, int right, int bottom)
{
    // Both corners belong to the result: box(9, 56, 200, 179) is 192 wide and 124 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

QVector<Group> groups()
{
    // The message panel's notch is a circle through columns 396..420 and rows
    // 338..385: the Send button sits in it.
    const Notch sendNotch{QPointF(420.0, 362.0), 24.0};
    return {
        {QStringLiteral("Настройки соединения"), 30, 129, box(9, 56, 200, 179), {{box(16, 70, 193, 171), std::nullopt}}},
        {QStringLiteral("Параметры письма"), 31, 112, box(9, 198, 201, 276), {{box(16, 212, 193, 265), std::nullopt}}},
        {QStringLiteral("Список контактов"), 235, 310, box(213, 56, 464, 276), {{box(221, 71, 418, 93), std::nullopt}, {box(221, 99, 418, 265), std::nullopt}}},
        {QStringLiteral("Текст сообщения"), 31, 103, box(9, 295, 464, 423), {{box(15, 305, 420, 414), sendNotch}}},
        {QStringLiteral("ListLog"), 499, 526, box(477, 57, 713, 422), {{box(484, 70, 705, 414), std::nullopt}}},
    };
}

QVector<FieldCaption> fieldCaptions()
{
    // Rows cover the whole ink, descenders included: "Порт" takes nine rows, 100-108, where "Хост"
    // takes seven, 86-92. Only "e-mail" fixes its right end; the others may run up to
    // wordLastColumn.
    return {
        {QStringLiteral("1"), QStringLiteral("Хост"), 30, 86, 92, std::nullopt},
        {QStringLiteral("2"), QStringLiteral("Порт"), 30, 100, 108, std::nullopt},
        {QStringLiteral("3"), QStringLiteral("Логин"), 30, 133, 139, std::nullopt},
        {QStringLiteral("4"), QStringLiteral("Пароль"), 30, 145, 153, std::nullopt},
        {QStringLiteral("5"), QStringLiteral("От кого"), 30, 228, 234, std::nullopt},
        {QStringLiteral("6"), QStringLiteral("Тема"), 30, 242, 248, std::nullopt},
        {QString(), QStringLiteral("e-mail"), 237, 78, 85, 261},
    };
}

QVector<ButtonPlace> buttonPlaces()
{
    // The Send face covers rows 344-379, so its middle, 344 + 18 = 362, matches the centre height
    // of sendNotch; move them together.
    return {
        {QStringLiteral("Add"), QStringLiteral("add"), QRect(426, 72, 33, 18), false},
        {QStringLiteral("Find"), QStringLiteral("find"), QRect(426, 216, 33, 18), false},
        {QStringLiteral("Delete"), QStringLiteral("delete"), QRect(426, 240, 33, 18), false},
        {QStringLiteral("Send"), QStringLiteral("send"), QRect(405, 344, 36, 36), true},
    };
}

}  // namespace draw
