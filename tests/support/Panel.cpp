/*
 * Builds a form with five controls at one of two sets of positions. The constructor creates the
 * controls through the form and keeps the pointers it gets; for the window-like placement it also
 * sets borders and row heights, shows the form and lets Settle drain the event queue. Fill then
 * adds addresses and selects one.
 */
#include "tests/support/Panel.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace quenlark::testing {

namespace {

struct Rectangles {
    vcl::TRect entry, host, addresses, log, protocol;
};

const Rectangles kCompact{
    {0, 0, 100, 19}, {0, 20, 100, 19}, {0, 40, 100, 100}, {0, 140, 100, 100}, {0, 240, 60, 19}};
const Rectangles kWindow{
    {273, 72, 145, 19}, {69, 75, 121, 19}, {228, 103, 185, 160}, {486, 80, 219, 305}, {141, 97, 50, 19}};

const Rectangles& RectanglesFor(Panel::Placement placement)
{
    return placement == Panel::Placement::AsInTheWindow ? kWindow : kCompact;
}

}  // namespace

// The form is declared before the pointers in Panel, so it is already constructed when these
// initialisers call Create on it.
Panel::Panel(Placement placement)
    : entry(form.Create<vcl::TEdit>("NameEdit", RectanglesFor(placement).entry)),
      host(form.Create<vcl::TEdit>("HostEdit", RectanglesFor(placement).host)),
      addresses(form.Create<vcl::TListBox>("ListAddr", RectanglesFor(placement).addresses)),
      log(form.Create<vcl::TListBox>("ListLog", RectanglesFor(placement).log)),
      protocol(form.Create<vcl::TComboBox>("ComboBox", RectanglesFor(placement).protocol))
{
    protocol->SetItems({"SMTP", "TCP"});
    protocol->SetItemIndex(0);
    if (placement != Placement::AsInTheWindow) return;
    addresses->SetBorder(true);
    addresses->SetRowHeight(11);
    log->SetRowHeight(11);
    form.SetDialogFrame(718, 431);
    form.Show();
    Settle();
}

void Panel::Fill(const std::vector<std::string>& lines, int selected)
{
    for (const auto& line : lines) addresses->Items().Add(line);
    // Comes after the lines are added, so that the index can name one of them. Fill appends and
    // does not clear what the list held.
    addresses->SetItemIndex(selected);
}

// The dispatcher's processEvents returns true when it handled something, which ends the loop once
// the queue is idle. The limit of 100 passes keeps a widget that posts events without end from
// hanging the test.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    // A pass that handled something may have posted more (a delayed layout
    // posts an update request); stop at the first pass with nothing to do.
    for (int pass = 0; pass < 100; ++pass)
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents)) break;
}

}  // namespace quenlark::testing
