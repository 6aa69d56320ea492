#pragma once

#include <QImage>
#include <QStringView>

namespace resources {

// A picture built into the program, by its resource name
// (":/pictures/lamp-off.png"), exactly as its PNG file decodes, or a null
// image if there is none. The build stores the decoded pixels in the
// program itself: the image is made around them, decoding nothing and
// copying nothing; they are read-only, so a change to the image copies it.
QImage picture(QStringView name);

} // namespace resources
