/*
 * Keeps what the window's handlers share between events: the controls, and the one path used by
 * both load and save. The handlers hold no address data themselves but pass the controls to plain
 * functions. Construction has two steps, creating the controls and then binding the events.
 */
#pragma once
// The one window: eighteen controls, the address book's path, and the ten
// handlers bound by the window description.
#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Form.h"
#include "platform/StdCtrls.h"

#include <string>

namespace quenlark {

class TForm1 : public vcl::TForm {
public:
    TForm1();

    // These pointers have no initial value; ApplyWindowDescription fills all eighteen, and none
    // may be read before that.
    vcl::TEdit* SubjectEdit;
    vcl::TEdit* FromEdit;
    vcl::TEdit* HostEdit;
    vcl::TEdit* LoginEdit;
    vcl::TEdit* PasswordEdit;
    vcl::TListBox* ListAddr;
    vcl::TRichEdit* reMessageText;
    vcl::TListBox* ListLog;
    vcl::TEdit* NameEdit;
    vcl::TEdit* PortEdit;
    vcl::TImage* Image1;
    vcl::TImage* AddImage;
    vcl::TImage* FindImage;
    vcl::TImage* DeleteImage;
    vcl::TImage* SendImage;
    vcl::TComboBox* ComboBox;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;

    void FormCreate(vcl::TObject* sender);
    void FormClose(vcl::TObject* sender, vcl::TCloseAction& action);
    // The mouse handlers ignore the sender, button, shift state and position they are given.
    void AddImageMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                           int x, int y);
    void AddImageMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                         int x, int y);
    void FindImageMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                            int x, int y);
    void FindImageMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                          int x, int y);
    void DeleteImageMouseDown(vcl::TObject* sender, vcl::TMouseButton button,
                              vcl::TShiftState shift, int x, int y);
    void DeleteImageMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                            int x, int y);
    void SendImageMouseDown(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                            int x, int y);
    void SendImageMouseUp(vcl::TObject* sender, vcl::TMouseButton button, vcl::TShiftState shift,
                          int x, int y);

    // The address book's path, set first thing at creation.
    const std::string& AddressBookFileName() const { return AddrFileName; }

private:
    void ApplyWindowDescription();
    // Runs once, after ApplyWindowDescription.
    void BindEvents();

    // Empty until FormCreate sets it, then left unchanged. The save compares it with the path
    // recorded at load; if the two differed, a book with unread addresses would be overwritten
    // without a kept copy.
    std::string AddrFileName;
};

}  // namespace quenlark
