#pragma once
// The pictures of the shared tool bar and the program's own artwork. Common
// actions (new, open, save, cut, ...) come from the desktop's freely licensed
// Adwaita icon theme when it is installed; the drawing tools and views, and
// any picture the theme lacks, are drawn here.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The picture of an image key of the tool bar ("New", "Fixture", "ViewPlan", ...).
QIcon ToolbarImage(const QString& imageKey);
// The picture drawn by the program itself for an image key (never the theme's).
QIcon DrawnToolbarImage(const QString& imageKey);
// The small picture of an equipment category in the symbol and inventory trees: a coloured
// tile with the key's first letter ("ELLIPSOIDAL", "GRIP", ...); "ADD" shows a plus and
// "WARNING" an exclamation mark on red.
QIcon CategoryBadge(const QString& key);
// The program's icon.
QIcon ProgramIcon();
// The program's icon drawn at a size in pixels (the installed desktop icons).
QImage ProgramIconImage(int size);
// The product artwork behind the about window, size in pixels.
QPixmap ProductArtwork(int width, int height);
