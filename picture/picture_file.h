#pragma once

#include <functional>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "files/file_output.h"
#include "picture/canvas.h"

class QPainter;

namespace skin {

// The longest side of an exported picture, in pixels: larger pictures are
// refused rather than left to fail allocating the image.
inline constexpr int kLargestPictureSide = 10000;

// The title of the picture of animation frame `frame`.
QString FrameTitle(int frame);

enum class PictureFormat { Png, Svg };

// The format a file's name asks for: SVG when it ends in ".svg" (in any
// case), PNG otherwise.
PictureFormat FormatOfName(const QString& path);

// Writes a picture of `size` pixels that `paint` draws over the colour
// `background`. The SVG carries `title` and measures one pixel as on a 96
// dpi screen. The file is written as WriteWholeFile writes it, so a failure
// leaves an earlier file as it was. Gives 0, or why it was not written: an
// errno (ENOMEM when the picture cannot be made) or kNotRegularFile.
int WritePictureFile(const QString& path, PictureFormat format, QSize size, const QString& title,
                     const std::function<void(QPainter&)>& paint, StreamTarget streams,
                     Rgb background = kLight3D);

// The SVG that WritePictureFile writes for a picture of `size`, for a caller
// that writes the file itself.
QByteArray SvgBytes(QSize size, const QString& title, const std::function<void(QPainter&)>& paint,
                    Rgb background = kLight3D);

}  // namespace skin
