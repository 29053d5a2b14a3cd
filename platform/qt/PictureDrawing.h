#pragma once
// How a picture control paints its picture.
class QPainter;

namespace vcl {

class TPicture;

// Draws the picture's graphic at its natural size with its top-left pixel at
// (0,0); the caller clips to the control. Draws nothing when there is no
// graphic or its pixels cannot be decoded, so what lies beneath shows through.
void DrawPictureAt(QPainter& painter, const TPicture& picture);

}  // namespace vcl
