#include "widgets/ScaledPicture.h"

#include "widgets/FormKit.h"

#include <QFileInfo>

int PictureScale(qreal DevicePixelRatio) {
    // A ratio computed from screen sizes can land a hair above 1.
    return DevicePixelRatio > 1.0 + 1e-6 ? 2 : 1;
}

QString ScaledPicturePath(const QString& Path, qreal DevicePixelRatio) {
    if (PictureScale(DevicePixelRatio) == 1)
        return Path;
    auto const dot = Path.lastIndexOf(u'.');
    auto const slash = Path.lastIndexOf(u'/');
    auto const finer = dot > slash ? Path.left(dot) + QStringLiteral("@2x") + Path.mid(dot)
                                   : Path + QStringLiteral("@2x");
    return QFileInfo::exists(finer) ? finer : Path;
}

QImage LoadScaledImage(const QString& Path, qreal DevicePixelRatio) {
    auto const file = ScaledPicturePath(Path, DevicePixelRatio);
    // PNG only: probing every image plug-in costs the start its time.
    QImage image = ReadPngImage(file);
    if (!image.isNull())
        image.setDevicePixelRatio(file == Path ? 1 : 2);
    return image;
}

QPixmap LoadScaledPixmap(const QString& Path, qreal DevicePixelRatio) {
    return QPixmap::fromImage(LoadScaledImage(Path, DevicePixelRatio));
}
