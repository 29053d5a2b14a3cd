#include "AddressCommands.h"

#include "platform/Dialogs.h"

namespace quenlark {

void AddAddress(const vcl::TEdit& entry, vcl::TListBox& addresses)
{
    const int index = addresses.Items().Add(entry.Text());
    addresses.SetItemIndex(index);
}

void FindAddress(const vcl::TEdit& entry, vcl::TListBox& addresses)
{
    // Nothing can change the entry text during the scan (no messages are
    // pumped), so it is read once rather than once per item.
    const int found = addresses.Items().IndexOfFirstContaining(entry.Text());
    if (found >= 0) addresses.SetItemIndex(found);
    vcl::MessageBeep(0);
}

void DeleteAddress(vcl::TEdit& entry, vcl::TListBox& addresses)
{
    entry.SetText(addresses.Items().Get(addresses.ItemIndex()));
    addresses.Items().Delete(addresses.ItemIndex());
}

}  // namespace quenlark
