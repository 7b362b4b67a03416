#pragma once
// A disk whose store fills up under it: an ext2 file system in a sparse
// image inside a small tmpfs, mounted through a loop device. Writes to it
// land in memory and succeed; only when they are written back does the full
// store refuse them, as a thin disk or a full host would. Root only, and
// only where loop devices and mke2fs are to be had: otherwise skipped()
// says why. The loop device goes with the last unmount, so a failing test
// leaves nothing mounted or attached behind.

#include "support/FullDisk.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vh::test {

class LoopDisk {
public:
    // A file system of `imageBytes` on a store of `storeBytes`.
    LoopDisk(qint64 storeBytes, qint64 imageBytes) : store_(storeBytes)
    {
        if (!store_.mounted()) {
            why_ = QStringLiteral("a tmpfs and a loop device need root");
            return;
        }
        QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mke2fs"));
        if (mkfs.isEmpty())
            mkfs = QStandardPaths::findExecutable(QStringLiteral("mke2fs"),
                                                  {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (mkfs.isEmpty()) {
            why_ = QStringLiteral("mke2fs is not installed");
            return;
        }
        image_ = store_.filePath(QStringLiteral("disk.img"));
        QFile img(image_);
        if (!img.open(QIODevice::WriteOnly) || !img.resize(imageBytes)) {
            why_ = QStringLiteral("no image file");
            return;
        }
        img.close();
        // Blocks of a page each: every block a new file takes is a page the
        // store has not given yet.
        QProcess p;
        p.start(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-t"), QStringLiteral("ext2"),
                       QStringLiteral("-b"), QStringLiteral("4096"), QStringLiteral("-m"), QStringLiteral("0"),
                       image_});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            why_ = QStringLiteral("mke2fs failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return;
        }
        if (!mountPoint_.isValid() || !attachAndMount(0))
            return;
    }
    ~LoopDisk() { unmount(MNT_DETACH); }
    LoopDisk(const LoopDisk&) = delete;
    LoopDisk& operator=(const LoopDisk&) = delete;

    // Empty when the disk is mounted, else why it is not.
    QString skipped() const { return why_; }
    QString path() const { return mountPoint_.path(); }
    QString filePath(const QString& name) const { return mountPoint_.filePath(name); }

    // Takes every page the store has left.
    bool fillStore() const { return store_.fill(); }

    // Unmounts (what was in memory is written back or lost) and mounts the
    // image again read-only, so that what is read next comes from the store.
    bool remount()
    {
        if (!unmount(0))
            return false;
        return attachAndMount(MS_RDONLY);
    }

private:
    bool unmount(int flags)
    {
        if (!mounted_)
            return true;
        if (::umount2(QFile::encodeName(path()).constData(), flags) != 0) {
            why_ = QStringLiteral("umount: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        mounted_ = false;
        return true;
    }

    bool attachAndMount(unsigned long flags)
    {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) {
            why_ = QStringLiteral("no loop devices here");
            return false;
        }
        // Another test may take the same free device first: then the next.
        for (int attempt = 0; attempt < 50 && !mounted_; ++attempt) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (number < 0)
                break;
            const QByteArray device = "/dev/loop" + QByteArray::number(number);
            int dev = -1;
            for (int wait = 0; wait < 100 && dev < 0; ++wait) {
                dev = ::open(device.constData(), O_RDWR | O_CLOEXEC);
                if (dev < 0 && errno == ENOENT)
                    ::usleep(10000);   // the device node is still being made
                else
                    break;
            }
            if (dev < 0)
                continue;
            const int backing = ::open(QFile::encodeName(image_).constData(), O_RDWR | O_CLOEXEC);
            loop_config config{};
            config.fd = __u32(backing);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            const bool attached = backing >= 0 && ::ioctl(dev, LOOP_CONFIGURE, &config) == 0;
            const int attachError = errno;
            if (backing >= 0)
                ::close(backing);
            if (attached) {
                mounted_ = ::mount(device.constData(), QFile::encodeName(path()).constData(), "ext2",
                                   flags | MS_NOSUID | MS_NODEV, "errors=continue")
                           == 0;
                if (!mounted_)
                    why_ = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
            }
            // From here the mount alone holds the device; it goes with the mount.
            ::close(dev);
            if (attached || attachError != EBUSY)
                break;
        }
        ::close(control);
        if (!mounted_ && why_.isEmpty())
            why_ = QStringLiteral("no loop device could be attached");
        return mounted_;
    }

    SmallTmpfs store_;
    QTemporaryDir mountPoint_;
    QString image_;
    bool mounted_ = false;
    QString why_;
};

} // namespace vh::test
