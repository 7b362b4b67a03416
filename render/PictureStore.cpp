#include "render/PictureStore.h"

#include "resources/BuiltinArt.h"

#include <array>
#include <mutex>

namespace vh::render::store {
namespace {

// Opaque pictures are kept as RGB32 so painting them copies exact colours.
QImage opaque(const QImage& img)
{
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each picture is decoded when it is first asked for: the first screen shows
// one card back of the many, and start-up should not wait for the rest.
template <int N>
class LazyPictures {
public:
    using Make = QImage (*)(int);
    explicit LazyPictures(Make make) : make_(make) {}
    const QImage& at(int index)
    {
        static const QImage none;
        if (index < 0 || index >= N)
            return none;
        std::call_once(once_[size_t(index)], [&] { pictures_[size_t(index)] = opaque(make_(index)); });
        return pictures_[size_t(index)];
    }

private:
    Make make_;
    std::array<std::once_flag, N> once_;
    std::array<QImage, N> pictures_;
};

const QImage& imgCB(int index)
{
    static LazyPictures<art::kCardBackCount> backs(&art::cardBack);
    return backs.at(index);
}

const QImage& imgChB(int index)
{
    static LazyPictures<art::kCharacterBackCount + 1> backs([](int i) {
        return i < art::kCharacterBackCount ? art::characterBack(i) : art::largeCardBack();
    });
    return backs.at(index);
}

const QImage& picBackTemplate()
{
    static const QImage img = opaque(art::backTemplate());
    return img;
}

const QImage& characterArtwork()
{
    static const QImage img = opaque(art::characterArtwork());
    return img;
}

const QImage& whitePicture()
{
    static const QImage img = opaque(art::whitePicture());
    return img;
}

} // namespace vh::render::store
