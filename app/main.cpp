// Quenlark: the program entry.
#include "Form1.h"
#include "addressbook/AddressBookReadAhead.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    // The book is read on a second thread while the window is built; the
    // creation handler's load takes what it read.
    quenlark::ReadAddressBookAhead();
    vcl::TApplication application(argc, argv);
    quenlark::TForm1* form = nullptr;
    application.CreateForm(form);
    return application.Run();
}
