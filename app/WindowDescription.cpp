// The window description: the window's properties and its eighteen controls
// in creation order, which is also the stacking order of the pictures and
// labels. Every position is in pixels at 96 dpi, relative to the client area.
#include "Form1.h"

#include "ResourcePaths.h"

namespace quenlark {

namespace {

using vcl::RGB;
using vcl::TFont;
using vcl::TRect;

// "  Quenlark (Лабораторная работа №1. Kelvask)"
constexpr const char* kCaption =
    "  Quenlark (\xCB\xE0\xE1\xEE\xF0\xE0\xF2\xEE\xF0\xED\xE0\xFF \xF0\xE0\xE1\xEE\xF2\xE0 "
    "\xB9" "1. Kelvask)";

constexpr vcl::TColor kFieldBackground = RGB(237, 251, 215);  // 14154733
constexpr vcl::TColor kListBackground = RGB(228, 252, 158);   // 10419428
constexpr vcl::TColor kWindowFontColor = RGB(221, 240, 189);  // 12447965

// The window font reaches only Label1, the one control without a font of its own.
const TFont kWindowFont{"Tahoma", -16, false, kWindowFontColor};
const TFont kFieldFont{"Tahoma", 11, false, vcl::clWindowText};
const TFont kMarkFont{"Tahoma", 11, true, vcl::clRed};

constexpr int kRowHeight = 11;
constexpr int kComboDropDownRows = 8;

// Accessible names say what the skin paints beside each field, and what
// each picture button's face shows.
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

}  // namespace

void TForm1::ApplyWindowDescription()
{
    SetCaption(kCaption);
    SetColor(vcl::clBtnFace);

    //                                 name            left  top  width height
    Image1       = Create<vcl::TImage>("Image1",       TRect{  0,   0, 718, 431});
    AddImage     = Create<vcl::TImage>("AddImage",     TRect{426,  72,  34,  17});
    FindImage    = Create<vcl::TImage>("FindImage",    TRect{426, 216,  34,  17});
    DeleteImage  = Create<vcl::TImage>("DeleteImage",  TRect{426, 240,  34,  17});
    SendImage    = Create<vcl::TImage>("SendImage",    TRect{405, 344,  38,  38});
    Label1       = Create<vcl::TLabel>("Label1",       TRect{176, 328,  46,  19}, "Label1", kWindowFont);
    Label2       = Create<vcl::TLabel>("Label2",       TRect{128, 100,   6,  11}, "*", kMarkFont);
    SubjectEdit  = Create<vcl::TEdit>("SubjectEdit",   TRect{ 68, 240, 121,  19});
    FromEdit     = Create<vcl::TEdit>("FromEdit",      TRect{ 68, 217, 121,  19});
    HostEdit     = Create<vcl::TEdit>("HostEdit",      TRect{ 69,  75, 121,  19});
    LoginEdit    = Create<vcl::TEdit>("LoginEdit",     TRect{ 69, 121, 121,  19});
    PasswordEdit = Create<vcl::TEdit>("PasswordEdit",  TRect{ 69, 145, 121,  19});
    ListAddr     = Create<vcl::TListBox>("ListAddr",   TRect{228, 103, 185, 160});
    reMessageText = Create<vcl::TRichEdit>("reMessageText", TRect{27, 307, 363, 105});
    ListLog      = Create<vcl::TListBox>("ListLog",    TRect{486,  80, 219, 305});
    NameEdit     = Create<vcl::TEdit>("NameEdit",      TRect{273,  72, 145,  19});
    PortEdit     = Create<vcl::TEdit>("PortEdit",      TRect{ 69,  97,  36,  19});
    ComboBox     = Create<vcl::TComboBox>("ComboBox",  TRect{141,  97,  50,  19});

    struct PictureRow {
        vcl::TImage* image;
        const char* initialPicture;
        const char* accessibleName;  // the word on the face; none for the skin
    };
    //  picture       initial picture          says
    const PictureRow pictures[] = {
        {Image1,      assets::skinPath,        nullptr},
        {AddImage,    assets::addFacePath,     names::kAdd},
        {FindImage,   assets::findFacePath,    names::kFind},
        {DeleteImage, assets::deleteFacePath,  names::kDelete},
        {SendImage,   assets::sendFacePath,    names::kSend},
    };
    for (const PictureRow& row : pictures) {
        row.image->Picture().LoadFromResource(row.initialPicture);
        if (row.accessibleName) row.image->SetAccessibleName(row.accessibleName);
    }

    struct WindowedRow {
        vcl::TWinControl* control;
        vcl::TColor background;
        int tabOrder;
        const char* accessibleName;
    };
    //  control        background        tab  says
    const WindowedRow windowed[] = {
        {SubjectEdit,   kFieldBackground,  0, names::kSubject},
        {FromEdit,      kFieldBackground,  1, names::kFrom},
        {HostEdit,      kFieldBackground,  2, names::kHost},
        {LoginEdit,     kFieldBackground,  3, names::kLogin},
        {PasswordEdit,  kFieldBackground,  4, names::kPassword},
        {ListAddr,      kListBackground,   5, names::kAddresses},
        {reMessageText, kListBackground,   6, names::kMessage},
        {ListLog,       kListBackground,   7, names::kLog},
        {NameEdit,      kFieldBackground,  8, names::kEntry},
        {PortEdit,      kFieldBackground,  9, names::kPort},
        {ComboBox,      kFieldBackground, 10, names::kProtocol},
    };
    for (const WindowedRow& row : windowed) {
        row.control->SetColor(row.background);
        row.control->SetFont(kFieldFont);
        row.control->SetTabOrder(row.tabOrder);
        row.control->SetAccessibleName(row.accessibleName);
    }

    PasswordEdit->SetPasswordChar('*');
    ListAddr->SetBorder(true);
    ListAddr->SetRowHeight(kRowHeight);
    ListLog->SetBorder(false);
    ListLog->SetRowHeight(kRowHeight);
    reMessageText->SetBorder(false);
    reMessageText->SetText("\r\n");
    ComboBox->SetItems({"SMTP", "TCP"});
    ComboBox->SetDropDownCount(kComboDropDownRows);

    // Once the whole description is applied: the combo box's selection takes
    // effect and the client area gets its size.
    ComboBox->SetItemIndex(0);
    SetDialogFrame(718, 431);
    SetPosition(389, 84);
    ApplyTabOrder();
}

}  // namespace quenlark
