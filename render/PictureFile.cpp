#include "render/PictureFile.h"

#include "document/FileIo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <sys/stat.h>

#include <chrono>
#include <list>
#include <mutex>

namespace vh::render {
namespace {

constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
constexpr int kMaxDecodedMegabytes = 1024;

QImage normalised(QImage img)
{
    if (img.isNull())
        return img;
    img.setDevicePixelRatio(1.0);
    if (img.hasAlphaChannel())
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return img.convertToFormat(QImage::Format_RGB32);
}

QString existingPath(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    if (path.contains(QLatin1Char('\\'))) {
        QString alt = path;
        alt.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QFileInfo::exists(alt))
            return alt;
    }
    return QString();
}

} // namespace

bool isPlaceableWmf(const QByteArray& bytes)
{
    return bytes.size() >= 4 && quint8(bytes[0]) == 0xD7 && quint8(bytes[1]) == 0xCD && quint8(bytes[2]) == 0xC6
           && quint8(bytes[3]) == 0x9A;
}

std::optional<QImage> readPicture(const QByteArray& bytes)
{
    if (isPlaceableWmf(bytes))
        return readPlaceableWmf(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Qt's default refuses a 48-megapixel phone photo; a picture of up to
    // 16384 x 16384 pixels is decoded, a header claiming more is refused.
    reader.setAllocationLimit(kMaxDecodedMegabytes);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "jpeg" && format != "jpg" && format != "gif")
        return std::nullopt;
    QImage img;
    if (!reader.read(&img) || img.isNull())
        return std::nullopt;
    return normalised(img);
}

namespace {

// What stat() tells about a file, enough to see that it changed.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 modified = 0;   // ns
    qint64 changed = 0;    // ns; a change of rights moves it too
    bool operator==(const FileStamp&) const = default;
};

qint64 stampNs(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

qint64 nowNanoseconds()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// The bytes of a picture file, read when first asked for. Only a regular
// file is read, and never more than the size limit, whatever it says of its
// size: a device or a named pipe would give bytes without end or none ever.
class FileBytes {
public:
    explicit FileBytes(const QString& path) : path_(path) {}
    const std::optional<QByteArray>& bytes()
    {
        if (!done_) {
            done_ = true;
            QFile file;
            if (!fileio::openForReading(path_, file, kMaxFileBytes))
                bytes_ = fileio::readAtMost(file, kMaxFileBytes);
        }
        return bytes_;
    }

private:
    QString path_;
    bool done_ = false;
    std::optional<QByteArray> bytes_;
};

// Decoded pictures kept for the next record that shows the same file: a set
// of cards sharing one background decodes it once. An entry is used only
// while the file's stamp is unchanged; a file written within the last
// moments may be rewritten inside the file system's clock tick without
// moving its stamp, so such an entry is checked against the file's bytes
// until its stamp is old enough to be trusted.
class DecodedPictures {
public:
    static constexpr qsizetype kMaxBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kTrustAfterNs = 2000000000;

    // The picture of `path` as last decoded, or a null image. The file's
    // bytes are read only when the entry must be checked against them.
    QImage find(const QString& path, const FileStamp& stamp, FileBytes& file)
    {
        std::lock_guard lock(mutex_);
        const auto found = index_.constFind(path);
        if (found == index_.cend())
            return QImage();
        const Iterator it = *found;
        if (!(it->stamp == stamp)) {
            drop(it);
            return QImage();
        }
        if (!it->bytes.isNull()) {
            const std::optional<QByteArray>& bytes = file.bytes();
            if (!bytes || *bytes != it->bytes) {
                drop(it);
                return QImage();
            }
            it->readAt = nowNanoseconds();
            trustIfOld(*it);
        }
        entries_.splice(entries_.begin(), entries_, it);
        return it->picture;
    }

    void keep(const QString& path, const FileStamp& stamp, const QByteArray& bytes, const QImage& picture)
    {
        if (picture.sizeInBytes() + bytes.size() > kMaxBytes / 4)
            return;   // one huge picture should not push out every other
        std::lock_guard lock(mutex_);
        if (const auto found = index_.constFind(path); found != index_.cend())
            drop(*found);
        entries_.push_front({path, stamp, picture, bytes, nowNanoseconds()});
        Entry& e = entries_.front();
        index_.insert(path, entries_.begin());
        size_ += cost(e);
        trustIfOld(e);
        while (size_ > kMaxBytes && !entries_.empty())
            drop(std::prev(entries_.end()));
    }

private:
    struct Entry {
        QString path;
        FileStamp stamp;
        QImage picture;
        QByteArray bytes;   // the file's bytes until the entry is trusted
        qint64 readAt = 0;
    };
    using Iterator = std::list<Entry>::iterator;

    static qsizetype cost(const Entry& e) { return e.picture.sizeInBytes() + e.bytes.size(); }

    void drop(Iterator it)
    {
        size_ -= cost(*it);
        index_.remove(it->path);
        entries_.erase(it);
    }

    // Bytes read well after the last write the stamp shows: any later
    // write moves the stamp, so the bytes need no more checking.
    void trustIfOld(Entry& e)
    {
        if (e.readAt - std::max(e.stamp.modified, e.stamp.changed) > kTrustAfterNs) {
            size_ -= e.bytes.size();
            e.bytes = QByteArray();
        }
    }

    std::mutex mutex_;
    std::list<Entry> entries_;   // most recently used first
    QHash<QString, Iterator> index_;
    qsizetype size_ = 0;
};

DecodedPictures& decodedPictures()
{
    static DecodedPictures cache;
    return cache;
}

} // namespace

PictureLoad loadPicture(const QString& path)
{
    PictureLoad result;
    if (path.isEmpty())
        return result;
    const QString found = existingPath(path);
    if (found.isEmpty()) {
        QString folder = path;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString dir = QFileInfo(folder).path();
        result.status = QFileInfo(dir).isDir() ? PictureStatus::FileNotFound : PictureStatus::PathNotFound;
        return result;
    }
    struct stat st {};
    const QByteArray native = QFile::encodeName(found);
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
        result.status = PictureStatus::NotAPicture;
        return result;
    }
    const FileStamp stamp{st.st_dev, st.st_ino, qint64(st.st_size), stampNs(st.st_mtim),
                          stampNs(st.st_ctim)};
    FileBytes file(found);
    if (QImage kept = decodedPictures().find(found, stamp, file); !kept.isNull()) {
        result.status = PictureStatus::Ok;
        result.image = kept;
        return result;
    }
    const std::optional<QByteArray>& bytes = file.bytes();
    const auto img = bytes ? readPicture(*bytes) : std::nullopt;
    if (!img) {
        result.status = PictureStatus::NotAPicture;
        return result;
    }
    decodedPictures().keep(found, stamp, *bytes, *img);
    result.status = PictureStatus::Ok;
    result.image = *img;
    return result;
}

QImage loadPictureOrNull(const QString& path)
{
    return loadPicture(path).image;
}

} // namespace vh::render
