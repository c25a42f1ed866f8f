#pragma once
// A control of the import and export windows: named, given the id of its resource text (0 for
// none, LocalizeForm replaces the text by it) and placed.
#include <QRect>
#include <QString>
#include <QVariant>

template <class W>
W* PlacedControl(W* widget, const char* name, int tag, const QRect& place) {
    widget->setObjectName(QString::fromLatin1(name));
    if (tag != 0) widget->setProperty("tag", tag);
    widget->setGeometry(place);
    return widget;
}
