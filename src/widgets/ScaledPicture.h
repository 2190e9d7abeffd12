#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// The program's pictures come in two drawings: "Name.png" for ordinary
// screens and "Name@2x.png", drawn at twice the resolution, for dense ones
// (the naming Qt's icons follow). Only the drawing a screen needs is read,
// which keeps the start quick on ordinary screens.

// 1 for a device pixel ratio up to 1, else 2: a fractional ratio such as
// 1.25 or 1.5 is served by scaling the finer drawing down, which stays sharp,
// rather than the coarser one up.
int PictureScale(qreal DevicePixelRatio);

// The file of the drawing for that scale: Path itself at scale 1, or when no
// finer drawing exists beside it.
QString ScaledPicturePath(const QString& Path, qreal DevicePixelRatio);

// The picture read from ScaledPicturePath, its device pixel ratio set to the
// drawing's scale, so that it is drawn at the size of the ordinary drawing.
QImage LoadScaledImage(const QString& Path, qreal DevicePixelRatio);
QPixmap LoadScaledPixmap(const QString& Path, qreal DevicePixelRatio);
