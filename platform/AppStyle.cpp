#include "platform/AppStyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <memory>

namespace vh::platform {
namespace {

// Stands for the base style's icon and asks the style for it only when the
// icon is first measured or drawn; until then it is an icon, not a null one.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        : shared_(std::make_shared<Source>())
    {
        shared_->style = style;
        shared_->which = which;
        if (option)
            shared_->option = *option;
        shared_->hasOption = option != nullptr;
        shared_->widget = const_cast<QWidget*>(widget);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, icon().pixmap(rect.size(), scale, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    bool isNull() override { return false; }
    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            const QSize size = arg->scale > 0 ? arg->size / arg->scale : arg->size;
            arg->pixmap = icon().pixmap(size, arg->scale, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    struct Source {
        QPointer<QStyle> style;
        QStyle::StandardPixmap which{};
        QStyleOption option;
        bool hasOption = false;
        QPointer<QWidget> widget;
        QIcon icon;
        bool read = false;
    };

    const QIcon& icon()
    {
        Source& s = *shared_;
        if (!s.read && s.style) {
            s.read = true;
            s.icon = s.style->standardIcon(s.which, s.hasOption ? &s.option : nullptr, s.widget);
        }
        return s.icon;
    }

    std::shared_ptr<Source> shared_;
};

// Each byte of the value, low half first, as QPixmap names its cache entries.
template <typename T>
QString cacheToken(T value)
{
    static const char digits[] = "0123456789abcdef";
    QString token;
    for (size_t i = 0; i < sizeof(T); ++i) {
        const unsigned byte = unsigned(value >> (8 * i)) & 0xFFu;
        token += QLatin1Char(digits[byte & 0xF]);
        token += QLatin1Char(digits[byte >> 4]);
    }
    return token;
}

// A picture a style reads by file name (a group box's frame) is found in the
// pixmap cache rather than read again; read here as the PNG it is, without
// asking every image format plugin whether it can read it first. Should the
// name of the entry ever differ, the style simply reads the file itself.
void cacheStylePicture(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    const QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath()
                        + cacheToken(uint(info.lastModified().toSecsSinceEpoch())) + cacheToken(quint64(info.size()))
                        + cacheToken(uint(0));
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull())
        QPixmapCache::insert(key, QPixmap::fromImage(image));
}

class AppStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox)
            cacheStylePicture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only a plain option can be kept whole for later.
        const bool plain = !option || option->type == QStyleOption::SO_Default;
        if (plain && (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void installAppStyle()
{
    QApplication::setStyle(new AppStyle);
}

} // namespace vh::platform
