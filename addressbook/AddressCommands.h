#pragma once
// Add, Find and Delete: plain functions over the entry field and the list.
#include "platform/StdCtrls.h"

namespace quenlark {

// Appends the whole text of `entry` and selects the new item.
void AddAddress(const vcl::TEdit& entry, vcl::TListBox& addresses);

// Selects the first address that contains the entry text (case-sensitive;
// an empty text occurs nowhere), then beeps once, found or not.
void FindAddress(const vcl::TEdit& entry, vcl::TListBox& addresses);

// Moves the selected address into `entry` and removes it from the list.
// With nothing selected it fails with "List index out of bounds (-1)".
void DeleteAddress(vcl::TEdit& entry, vcl::TListBox& addresses);

}  // namespace quenlark
