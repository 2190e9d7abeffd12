/*
 * Gives an icon a theme name while it is still drawn from the program's own pictures, but only
 * when a file of that name sits in some hicolor folder. InstalledInHicolor probes the file system
 * under each non-resource theme search path. IconNamedInTheme uses that answer to choose between
 * the plain pictures and an engine that forwards every drawing and size question to them and adds
 * the name.
 */
#include "platform/ThemeIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QStringList>
#include <utility>

namespace {

// Draws the pictures it was given and answers the theme name it was given.
class TNamedIconEngine : public QIconEngine {
public:
    TNamedIconEngine(QIcon Pictures, QString Name)
        : FPictures(std::move(Pictures)), FName(std::move(Name)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
               QIcon::State State) override {
        // The wrapped pictures are centred in Rect when their nearest size differs from it.
        FPictures.paint(Painter, Rect, Qt::AlignCenter, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return FPictures.actualSize(Size, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
        return FPictures.pixmap(Size, Mode, State);
    }
    QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                         qreal Scale) override {
        // Scale is passed through, so a high-DPI request gets device-scaled pixels from the
        // wrapped pictures.
        return FPictures.pixmap(Size, Scale, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override {
        return FPictures.availableSizes(Mode, State);
    }
    QString iconName() override { return FName; }
    bool isNull() override { return FPictures.isNull(); }
    QString key() const override { return QStringLiteral("MoonleafNamedIcon"); }
    // A detached copy keeps both the pictures and the name, and so still answers the same theme
    // name.
    QIconEngine* clone() const override { return new TNamedIconEngine(FPictures, FName); }

private:
    QIcon FPictures;
    QString FName;
};

} // namespace

bool InstalledInHicolor(const QString& Name) {
    for (auto const& base : QIcon::themeSearchPaths()) {
        // Resource folders hold the program's own pictures, not an install.
        if (base.startsWith(QLatin1Char(':')))
            continue;
        const QDir hicolor(base + QStringLiteral("/hicolor"));
        // Every subfolder is tried as a size folder; for example, base/hicolor/48x48/apps/Name.png
        // or base/hicolor/scalable/apps/Name.svg.
        for (auto const& size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (auto const* suffix : {".png", ".svg"})
                if (QFileInfo::exists(hicolor.filePath(size + QStringLiteral("/apps/") + Name +
                                                       QLatin1String(suffix))))
                    return true;
    }
    return false;
}

QIcon IconNamedInTheme(const QIcon& Pictures, const QString& Name) {
    // Without an installed file, no theme name is claimed that a tray host could fail to look up.
    if (!InstalledInHicolor(Name))
        return Pictures;
    return QIcon(new TNamedIconEngine(Pictures, Name));
}
