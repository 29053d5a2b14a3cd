// The program exactly as app/main.cpp starts it, plus the probe that reports
// its first complete paint. Nothing else differs.
#include "FirstPaintProbe.h"

#include "addressbook/AddressBookReadAhead.h"
#include "app/Form1.h"
#include "platform/Application.h"
#include "platform/Form.h"

int main(int argc, char** argv)
{
    quenlark::ReadAddressBookAhead();
    vcl::TApplication application(argc, argv);
    quenlark::TForm1* form = nullptr;
    application.CreateForm(form);
    quenlark::bench::ReportFirstPaintThenExit(*application.MainForm()->Handle());
    return application.Run();
}
