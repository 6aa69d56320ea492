#pragma once

#include "picture.h"
#include "units.h"

#include <QImage>
#include <QSize>
#include <span>
#include <vector>

namespace forms {

// A list of pictures of one size, numbered from 1 in stored order. It is
// never drawn; windows take pictures out of it for their image controls.
class ImageList {
public:
    // The pictures are built into the program, named by their resource
    // paths. Refuses (run-time error) a picture whose size is not imageSize.
    ImageList(QSize imageSize, Colour maskColour, bool useMask, Colour backColour,
              std::span<const char* const> pictures);

    int count() const { return int(m_images.size()); }

    // Picture `index2` laid over picture `index1`, its pixels of the mask
    // colour letting the lower one show through (and where both are masked,
    // the list's back colour). With the same number twice this is exactly
    // that picture. A number outside the list is a run-time error.
    Picture Overlay(qint16 index1, qint16 index2) const;

private:
    const QImage& at(qint16 index) const;

    QSize m_imageSize;
    QRgb m_mask;
    bool m_useMask;
    Colour m_backColour;
    std::vector<QImage> m_images;
    std::vector<Picture> m_pictures;
};

} // namespace forms
