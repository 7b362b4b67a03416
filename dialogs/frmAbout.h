#pragma once
// The about box: the program's version and a link to its web page. It has
// no title bar; only Close ends it.

#include "dialogs/FormParts.h"

#include <QDialog>
#include <QPushButton>
#include <QUrl>

#include <functional>

namespace vh::dialogs {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // How the link opens a web page; tests install their own. An empty
    // opener restores the desktop's browser. Returns the previous one.
    using UrlOpener = std::function<bool(const QUrl&)>;
    static UrlOpener installUrlOpener(UrlOpener opener);
    static QUrl webPage();

    // "Version: 1.7 (Build 4)".
    static QString VersionLine(int major, int minor, int revision);

    void Form_Load();
    void lblURL_Click();
    void cmdClose_Click();

    PicturePanel* Picture1;
    QLabel* Label15;
    QLabel* lblURL;
    QLabel* lblVersion;
    QFrame* Line1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace vh::dialogs
