// The window description: the window's properties and its eighteen controls
// in creation order, which is also the stacking order of the pictures and
// labels. Every position is in pixels at 96 dpi, relative to the client area.
#include "Form1.h"

#include "ResourcePaths.h"
#include "platform/FormDescription.h"

namespace quenlark {

namespace {

using vcl::RGB;
using vcl::TFont;

// "  Quenlark (Лабораторная работа №1. Kelvask)"
constexpr const char* kCaption =
    "  Quenlark (\xCB\xE0\xE1\xEE\xF0\xE0\xF2\xEE\xF0\xED\xE0\xFF \xF0\xE0\xE1\xEE\xF2\xE0 "
    "\xB9"
    "1. Kelvask)";

// The backgrounds of the one-line fields and the combo box, and of the two
// lists and the message text.
constexpr vcl::TColor kFieldColor = RGB(237, 251, 215);       // 14154733
constexpr vcl::TColor kListColor = RGB(228, 252, 158);        // 10419428
constexpr vcl::TColor kWindowFontColor = RGB(221, 240, 189);  // 12447965

// The window font reaches only Label1, the one control without a font of its own.
const TFont kWindowFont{"Tahoma", -16, false, kWindowFontColor};
const TFont kFieldFont{"Tahoma", 11, false, vcl::clWindowText};
const TFont kMarkFont{"Tahoma", 11, true, vcl::clRed};

// Accessible names say what the skin paints beside each field, and what
// each picture button's face shows.
// The readings line up beside the bytes, so clang-format leaves them.
// clang-format off
namespace names {
constexpr const char* kSubject = "\xD2\xE5\xEC\xE0";                      // Тема
constexpr const char* kFrom = "\xCE\xF2 \xEA\xEE\xE3\xEE";                // От кого
constexpr const char* kHost = "\xD5\xEE\xF1\xF2";                         // Хост
constexpr const char* kLogin = "\xCB\xEE\xE3\xE8\xED";                    // Логин
constexpr const char* kPassword = "\xCF\xE0\xF0\xEE\xEB\xFC";             // Пароль
constexpr const char* kAddresses = "\xD1\xEF\xE8\xF1\xEE\xEA \xEA\xEE\xED\xF2\xE0\xEA\xF2\xEE\xE2";  // Список контактов
constexpr const char* kMessage = "\xD2\xE5\xEA\xF1\xF2 \xF1\xEE\xEE\xE1\xF9\xE5\xED\xE8\xFF";  // Текст сообщения
constexpr const char* kLog = "ListLog";
constexpr const char* kEntry = "e-mail";
constexpr const char* kPort = "\xCF\xEE\xF0\xF2";                         // Порт
constexpr const char* kProtocol = "\xCF\xF0\xEE\xF2\xEE\xEA\xEE\xEB";     // Протокол
constexpr const char* kAdd = "Add";
constexpr const char* kFind = "Find";
constexpr const char* kDelete = "Delete";
constexpr const char* kSend = "Send";
}  // namespace names
// clang-format on

// The picture buttons take no focus, so a reader that follows the focus
// never meets them. The fields beside them say where they are and how a
// reader reaches them.
namespace hints {
constexpr const char* kAddressButtons =
    "Buttons Add, Find and Delete are right of this field and work on the address list: "
    "reach them with the screen reader's flat review and press them with its click key.";
constexpr const char* kSendButton =
    "Button Send is right of this field: reach it with the screen reader's flat review "
    "and press it with its click key.";
}  // namespace hints

}  // namespace

void TForm1::ApplyWindowDescription()
{
    SetCaption(kCaption);
    SetColor(vcl::clBtnFace);

    // Declared here, the kinds' properties come before the form's own
    // Caption() and the like.
    using vcl::Caption, vcl::Items, vcl::PasswordChar, vcl::Picture, vcl::RowHeight, vcl::Text;
    using enum vcl::TBorder;
    using namespace assets;
    using namespace names;
    // Each control's kind is that of the member it fills; {} where it has no
    // such property. List rows are as high as the field font's cell; the
    // protocol list has room for eight rows.
    // The description is a table, one control a row: clang-format leaves it.
    // clang-format off
    vcl::CreateControls(*this, {
    // control      name             left top width height background   font         border     tab  says        its kind's own
    {Image1,        "Image1",        {  0,   0, 718, 431}, {},          {},          {},         {}, {},         Picture{skinPath}},
    {AddImage,      "AddImage",      {426,  72,  34,  17}, {},          {},          {},         {}, kAdd,       Picture{addFacePath}},
    {FindImage,     "FindImage",     {426, 216,  34,  17}, {},          {},          {},         {}, kFind,      Picture{findFacePath}},
    {DeleteImage,   "DeleteImage",   {426, 240,  34,  17}, {},          {},          {},         {}, kDelete,    Picture{deleteFacePath}},
    {SendImage,     "SendImage",     {405, 344,  38,  38}, {},          {},          {},         {}, kSend,      Picture{sendFacePath}},
    {Label1,        "Label1",        {176, 328,  46,  19}, {},          kWindowFont, {},         {}, {},         Caption{"Label1"}},
    {Label2,        "Label2",        {128, 100,   6,  11}, {},          kMarkFont,   {},         {}, {},         Caption{"*"}},
    {SubjectEdit,   "SubjectEdit",   { 68, 240, 121,  19}, kFieldColor, kFieldFont,  Sunken,      0, kSubject,   {}},
    {FromEdit,      "FromEdit",      { 68, 217, 121,  19}, kFieldColor, kFieldFont,  Sunken,      1, kFrom,      {}},
    {HostEdit,      "HostEdit",      { 69,  75, 121,  19}, kFieldColor, kFieldFont,  Sunken,      2, kHost,      {}},
    {LoginEdit,     "LoginEdit",     { 69, 121, 121,  19}, kFieldColor, kFieldFont,  Sunken,      3, kLogin,     {}},
    {PasswordEdit,  "PasswordEdit",  { 69, 145, 121,  19}, kFieldColor, kFieldFont,  Sunken,      4, kPassword,  PasswordChar{'*'}},
    {ListAddr,      "ListAddr",      {228, 103, 185, 160}, kListColor,  kFieldFont,  Sunken,      5, kAddresses, RowHeight{11}},
    {reMessageText, "reMessageText", { 27, 307, 363, 105}, kListColor,  kFieldFont,  Borderless,  6, kMessage,   Text{"\r\n"}},
    {ListLog,       "ListLog",       {486,  80, 219, 305}, kListColor,  kFieldFont,  Borderless,  7, kLog,       RowHeight{11}},
    {NameEdit,      "NameEdit",      {273,  72, 145,  19}, kFieldColor, kFieldFont,  Sunken,      8, kEntry,     {}},
    {PortEdit,      "PortEdit",      { 69,  97,  36,  19}, kFieldColor, kFieldFont,  Sunken,      9, kPort,      {}},
    {ComboBox,      "ComboBox",      {141,  97,  50,  19}, kFieldColor, kFieldFont,  Own,        10, kProtocol,  Items{{"SMTP", "TCP"}, 8}},
    });
    // clang-format on

    // Once the whole description is applied: the combo box's selection takes
    // effect and the client area gets its size.
    NameEdit->SetAccessibleDescription(hints::kAddressButtons);
    reMessageText->SetAccessibleDescription(hints::kSendButton);
    ComboBox->SetItemIndex(0);
    SetDialogFrame(718, 431);
    SetPosition(389, 84);
    ApplyTabOrder();
}

}  // namespace quenlark
