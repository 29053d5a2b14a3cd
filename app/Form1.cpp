/*
 * Connects the window's controls to the address book, the address commands and the send command.
 * The constructor creates the controls and binds their events; after that everything happens in
 * handlers. Creation works out the book's path and fills the list, and closing saves the list to
 * that same path. Add, Find and Delete act on the press, Send on the release.
 */
#include "Form1.h"

#include "addressbook/AddressBookFile.h"
#include "addressbook/AddressBookPath.h"
#include "addressbook/AddressCommands.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "sending/SendCommand.h"

namespace quenlark {

namespace {

// The faces of the picture buttons, read from the working folder at every
// press and release.
constexpr const char* kAddDown = "add_down.jpg";
constexpr const char* kAddNormal = "add_normal.jpg";
constexpr const char* kFindDown = "find_down.jpg";
constexpr const char* kFindNormal = "find_normal.jpg";
constexpr const char* kDeleteDown = "delete_down.jpg";
constexpr const char* kDeleteNormal = "delete_normal.jpg";
constexpr const char* kSendDown = "send_down.jpg";
constexpr const char* kSendNormal = "send_normal.jpg";

}  // namespace

TForm1::TForm1()
{
    // The control pointers are unset until this call fills them, and BindEvents writes through the
    // picture buttons' pointers, so the order is fixed.
    ApplyWindowDescription();
    BindEvents();
}

// Each event the window description binds, to its handler.
void TForm1::BindEvents()
{
    OnCreate = vcl::Bind(this, &TForm1::FormCreate);
    OnClose = vcl::Bind(this, &TForm1::FormClose);
    AddImage->OnMouseDown = vcl::Bind(this, &TForm1::AddImageMouseDown);
    AddImage->OnMouseUp = vcl::Bind(this, &TForm1::AddImageMouseUp);
    FindImage->OnMouseDown = vcl::Bind(this, &TForm1::FindImageMouseDown);
    FindImage->OnMouseUp = vcl::Bind(this, &TForm1::FindImageMouseUp);
    DeleteImage->OnMouseDown = vcl::Bind(this, &TForm1::DeleteImageMouseDown);
    DeleteImage->OnMouseUp = vcl::Bind(this, &TForm1::DeleteImageMouseUp);
    SendImage->OnMouseDown = vcl::Bind(this, &TForm1::SendImageMouseDown);
    SendImage->OnMouseUp = vcl::Bind(this, &TForm1::SendImageMouseUp);
}

void TForm1::FormCreate(vcl::TObject*)
{
    // Set before the load so that the path is known at close even when the load throws. An
    // executable "/opt/q/quenlark" gives "/opt/q/quenlark.txt".
    AddrFileName = AddressBookPathFor(vcl::Application->ExeName());
    LoadAddressBook(AddrFileName, *ListAddr, *ListLog);
}

void TForm1::FormClose(vcl::TObject*, vcl::TCloseAction&)
{
    // A save that fails leaves this handler as an exception; the close action is not touched.
    SaveAddressBook(AddrFileName, *ListAddr);
}

void TForm1::AddImageMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    AddImage->Picture().LoadFromFile(kAddDown);
    AddAddress(*NameEdit, *ListAddr);
}

void TForm1::AddImageMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    AddImage->Picture().LoadFromFile(kAddNormal);
}

void TForm1::FindImageMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    FindImage->Picture().LoadFromFile(kFindDown);
    // The search starts from the top at each press, so an unchanged entry and list give the same
    // address again.
    FindAddress(*NameEdit, *ListAddr);
}

void TForm1::FindImageMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    FindImage->Picture().LoadFromFile(kFindNormal);
}

void TForm1::DeleteImageMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    // Loaded before the command because DeleteAddress throws when nothing is selected; the release
    // handler loads the normal face.
    DeleteImage->Picture().LoadFromFile(kDeleteDown);
    DeleteAddress(*NameEdit, *ListAddr);
}

void TForm1::DeleteImageMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    DeleteImage->Picture().LoadFromFile(kDeleteNormal);
}

void TForm1::SendImageMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    // The press changes only the face; the command waits for the release.
    SendImage->Picture().LoadFromFile(kSendDown);
}

void TForm1::SendImageMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int)
{
    SendImage->Picture().LoadFromFile(kSendNormal);
    SendCommand({*ComboBox, *ListAddr, *ListLog, *HostEdit}, vcl::StandardDialogs(),
                *vcl::Application);
}

}  // namespace quenlark
