#include "BenchPanel.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace quenlark::bench {

BenchPanel::BenchPanel()
    : entry(form.Create<vcl::TEdit>("NameEdit", vcl::TRect{273, 72, 145, 19})),
      addresses(form.Create<vcl::TListBox>("ListAddr", vcl::TRect{228, 103, 185, 160})),
      log(form.Create<vcl::TListBox>("ListLog", vcl::TRect{486, 80, 219, 305}))
{
    addresses->SetBorder(true);
    addresses->SetRowHeight(11);
    log->SetRowHeight(11);
    form.SetDialogFrame(718, 431);
    form.Show();
    Settle();
}

void Settle()
{
    QCoreApplication::sendPostedEvents();
    // A pass that handled something may have posted more (a delayed layout
    // posts an update request); stop at the first pass with nothing to do.
    for (int pass = 0; pass < 100; ++pass)
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) break;
}

}  // namespace quenlark::bench
