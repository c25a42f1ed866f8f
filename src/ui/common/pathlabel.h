#pragma once
// The bordered box in which a window shows a file's path (the save window, the DXF export
// settings): a path that has no blank to break at breaks at any character, inside the box's
// margin; one too long for the box loses its middle. The text stays the whole path, and the
// box's tool tip holds it too.
#include <QLabel>

class QPaintEvent;
class QString;
class QWidget;

class PathLabel final : public QLabel {
  public:
    explicit PathLabel(QWidget* parent = nullptr);

    // Shows path, and puts it in the tool tip.
    void ShowPath(const QString& path);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
