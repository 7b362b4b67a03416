#pragma once
// The main window built headless with the scripted dialog gate: a new set
// with card 1 shown, as the program starts with an empty command line.
// Nothing is ever shown on screen; every modal request must be scripted.

#include "editor/MainWindow.h"
#include "render/CardPreviews.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace vh::test {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        window = std::make_unique<editor::frmQDV>();
        window->Form_Load(QString());
        dialogs.clear();
    }

    void TearDown() override
    {
        dialogs.expectAllUsed();
        window.reset();
    }

    editor::frmQDV& w() { return *window; }
    CardSet& set() { return window->set_; }
    render::CardPreviews& pv() { return window->pv(); }

    // A path inside the test's own temporary folder.
    QString tempPath(const QString& name) const { return QDir(tmp.path()).filePath(name); }

    // Writes `bytes` to a file in the temporary folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = tempPath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    // Writes a solid picture file (format by the extension) and returns its path.
    QString writePicture(const QString& name, int width, int height, QColor colour) const
    {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = tempPath(name);
        img.save(path);
        return path;
    }

    // Number of pixels of `img` equal to `c` (alpha ignored).
    static int countColour(const QImage& img, QColor c)
    {
        int n = 0;
        const QRgb want = c.rgb() & 0xFFFFFF;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == want)
                    ++n;
        return n;
    }

    // Appends records until the kind holds `n`, then shows record 1 of it.
    void cards(int n)
    {
        while (set().NumCards < n)
            w().cmdCardAdd_Click();
        w().hsbCard->setValue(1);
    }
    void largeCards(int n)
    {
        w().selectTab(2);
        while (set().NumLargeCards < n)
            w().cmdCardAddLarge_Click();
        w().hsbCardLarge->setValue(1);
    }
    void characters(int n)
    {
        w().selectTab(3);
        while (set().NumCharacters < n)
            w().cmdCharacterAdd_Click();
        w().hsbCharacter->setValue(1);
    }

    QTemporaryDir tmp;
    ScriptedDialogs dialogs;   // installed before the window exists, removed after it is gone
    std::unique_ptr<editor::frmQDV> window;
};

} // namespace vh::test
