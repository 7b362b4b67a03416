// The program's style draws exactly what the platform's own style draws.

#include "platform/AppStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace vh::platform;

namespace {

// A form with what the program's style reads pictures for: group boxes and
// tool bars too narrow for their buttons, so the overflow arrows show.
QImage drawForm()
{
    // Twelve actions in a bar fixed at 150 pixels wide, and twelve in a vertical bar fixed at 60
    // high, overflow both bars, so each shows its extension arrow. processEvents lets showing and
    // layout finish before the grab.
    QWidget form;
    form.resize(320, 260);
    auto* layout = new QVBoxLayout(&form);
    auto* group = new QGroupBox(QStringLiteral("Card"), &form);
    (new QVBoxLayout(group))->addWidget(new QLabel(QStringLiteral("Title"), group));
    layout->addWidget(group);
    layout->addWidget(new QGroupBox(&form));
    auto* across = new QToolBar(&form);
    auto* down = new QToolBar(&form);
    down->setOrientation(Qt::Vertical);
    for (int i = 0; i < 12; ++i) {
        across->addAction(QStringLiteral("Action %1").arg(i));
        down->addAction(QStringLiteral("Step %1").arg(i));
    }
    across->setFixedWidth(150);
    down->setFixedHeight(60);
    layout->addWidget(across);
    layout->addWidget(down);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &form));
    form.show();
    QApplication::processEvents();
    const QImage enabled = form.grab().toImage();
    // And with the arrows greyed out.
    for (QToolBar* bar : {across, down})
        if (auto* arrow = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
            arrow->setEnabled(false);
    // The arrows are found by the object name the tool bars give them; disabling them makes the
    // second grab show their greyed look.
    const QImage disabled = form.grab().toImage();
    // Both grabs are stacked in one image, enabled above, so a single comparison covers both
    // states.
    QImage both(enabled.width(), enabled.height() * 2, QImage::Format_ARGB32);
    QPainter p(&both);
    p.drawImage(0, 0, enabled);
    p.drawImage(0, enabled.height(), disabled);
    p.end();
    return both;
}

// Keeps the style name from construction and puts that style back on destruction, so a failed
// assertion does not leave later tests with the program's style.
struct StyleRestorer {
    QString name = QApplication::style()->name();
    ~StyleRestorer() { QApplication::setStyle(name); }
};

} // namespace

TEST(AppStyle, DrawsFormsAsThePlatformStyleDoes)
{
    StyleRestorer restore;
    // Each from an empty pixmap cache, so each reads its pictures itself.
    QPixmapCache::clear();
    installAppStyle();
    const QImage ours = drawForm();
    QApplication::setStyle(restore.name);
    QPixmapCache::clear();
    const QImage plain = drawForm();
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(ours.size(), plain.size());
    // Pixel for pixel, not merely the same size.
    EXPECT_TRUE(ours == plain);
    // And again, from what an earlier drawing kept.
    installAppStyle();
    // This time the cache is not cleared, so the style draws from pictures kept by the earlier
    // drawings.
    EXPECT_TRUE(drawForm() == plain);
}

TEST(AppStyle, OverflowArrowsAreThePlatformStylesOwn)
{
    StyleRestorer restore;
    // A separate instance of the platform style, owned here, serves as the reference.
    std::unique_ptr<QStyle> platform(QStyleFactory::create(restore.name));
    installAppStyle();
    QStyle* ours = QApplication::style();
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon expected = platform->standardIcon(which);
        const QIcon icon = ours->standardIcon(which);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
        // For every size and every icon mode, both the size the icon reports and the pixels it
        // draws must match the reference.
        for (int size : {8, 12, 16, 32})
            for (auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(icon.actualSize(QSize(size, size), mode), expected.actualSize(QSize(size, size), mode));
                EXPECT_TRUE(icon.pixmap(size, mode).toImage() == expected.pixmap(size, mode).toImage())
                    << which << " at " << size << " in mode " << mode;
            }
    }
}
