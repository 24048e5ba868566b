#pragma once
// A caption drawn onto a page header image.
#include <QImage>
#include <string>

// Draws Text in white bold "Verdana" on a transparent background, centred across the image
// (x = width div 2 - text width div 2) with its top at y = 12.
void DrawHeaderCaption(QImage& Bitmap, const std::string& Text);
