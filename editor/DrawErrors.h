#pragma once
// Error number and description as the messages of the show procedures
// show them after "Error while drawing ...".

#include <QString>

namespace vh::editor::draw_error {

inline const QString kSubscriptOutOfRange = QStringLiteral("9, Subscript out of range");
inline const QString kInvalidPropertyValue = QStringLiteral("380, Invalid property value");
inline const QString kInvalidPicture = QStringLiteral("481, Invalid picture");
inline const QString kFileNotFound = QStringLiteral("53, File not found");
inline const QString kPathNotFound = QStringLiteral("76, Path not found");

} // namespace vh::editor::draw_error
