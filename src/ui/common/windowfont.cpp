/*
 * Sets the application's default font and has requests for "MS Sans Serif" use its family.
 */
#include "ui/common/windowfont.h"

#include <QApplication>
#include <QFont>

void PinWindowFont() {
    const QString family = QString::fromLatin1(kWindowFontFamily);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), family);
    QFont font(family, kWindowFontPoints);
    QApplication::setFont(font);
}
