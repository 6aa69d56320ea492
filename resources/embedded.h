#pragma once

// The table that embedpictures writes at build time.

#include <QImage>
#include <cstddef>

namespace resources {

struct EmbeddedPicture {
    const char* name; // ":/pictures/<file>"
    int width, height;
    qsizetype bytesPerLine;
    QImage::Format format;
    const uchar* pixels;
    const QRgb* colours; // of an indexed picture, else nullptr
    int colourCount;
};

extern const EmbeddedPicture EmbeddedPictures[];
extern const std::size_t EmbeddedPictureCount;

} // namespace resources
