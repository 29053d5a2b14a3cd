// Quenlark: the program entry.
#include "Form1.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    vcl::TApplication application(argc, argv);
    quenlark::TForm1* form = nullptr;
    application.CreateForm(form);
    return application.Run();
}
