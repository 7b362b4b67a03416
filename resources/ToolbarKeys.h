#pragma once
// The toolbar's command keys, in toolbar order. The generator draws one
// picture for each, and only these keys ever reach a toolbar picture.

#include <QStringList>

namespace vh::art {

inline const QStringList& toolbarKeys()
{
    static const QStringList keys = {
        QStringLiteral("new"),        QStringLiteral("open"),          QStringLiteral("save"),
        QStringLiteral("exit"),       QStringLiteral("cardeditor"),    QStringLiteral("createone"),
        QStringLiteral("createall"),  QStringLiteral("statistics"),    QStringLiteral("html"),
        QStringLiteral("about"),      QStringLiteral("createsheet"),   QStringLiteral("print"),
        QStringLiteral("choosefont"), QStringLiteral("copy"),          QStringLiteral("paste"),
        QStringLiteral("exportback"), QStringLiteral("changepicpath"), QStringLiteral("exporttext"),
    };
    return keys;
}

} // namespace vh::art
