#pragma once
// Qt crashes on an X screen of 256 colours or fewer before any window shows.
// The layer looks at the screen first and ends the program with a message
// instead.

namespace vcl::qt {

// On an X screen of less than 15-bit colour: a message on standard error and
// exit code 1. Does nothing when Qt will not draw on X or cannot reach it
// (Qt then says why itself).
void RequireAColourScreen();

}  // namespace vcl::qt
