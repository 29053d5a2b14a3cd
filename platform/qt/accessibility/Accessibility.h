#pragma once
// What a screen reader reads of the layer's windows and controls: Qt builds
// the layer's own accessible interfaces for its widgets, and its bridge
// (AT-SPI on Linux) carries them to the reader.
namespace vcl::qt {

// Once, when the application object exists.
void InstallAccessibility();

}  // namespace vcl::qt
