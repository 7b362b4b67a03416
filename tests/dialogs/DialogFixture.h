#pragma once
// The main window with a new set, and helpers that open one of its dialogs
// through the scripted gate and act on it as a user would.

#include "editor/WindowFixture.h"

#include "document/KbxReader.h"
#include "document/KbxWriter.h"
#include "document/SetState.h"

#include <QDialog>
#include <QTest>

#include <functional>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vh::test {

class DialogFixture : public WindowFixture {
protected:
    // Scripts the next form shown as a dialog of type D: `user` acts on it.
    template <class D> void onForm(std::function<void(D&)> user)
    {
        dialogs.form([user](QDialog& f) {
            auto* d = dynamic_cast<D*>(&f);
            ASSERT_NE(d, nullptr) << "another form was shown: " << f.windowTitle().toStdString();
            f.activateWindow();
            user(*d);
        });
    }

    // Saves the set to a document and reads it back into a fresh set.
    CardSet savedAndReopened(const QString& name = QStringLiteral("set.kbx"))
    {
        const QString path = tempPath(name);
        CardSet back;
        dialogs.answer(platform::Answer::Ok).answer(platform::Answer::Ok);   // saved, loaded
        EXPECT_TRUE(WriteCardSet(set(), path));
        EXPECT_TRUE(ReadCardSet(back, path));
        return back;
    }

    // A solid picture in the temporary folder; its colour is its mark.
    QString picture(const QString& name, QColor colour, int w = 40, int h = 60)
    {
        return writePicture(name, w, h, colour);
    }
};

} // namespace vh::test
