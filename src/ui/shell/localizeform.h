#pragma once
// Localising a window: its controls are designed with resource ids in place
// of their texts, and LocalizeForm replaces them with the texts of the
// current language (LanguageOffset) when the window loads.
//
// Where a control keeps its ids:
// - the window itself: property "tag" -> window title (its first "&" removed);
// - QLabel: "tag" -> text; "toolTipId" -> tool tip;
// - menu items (the actions of a QMenu) and menu titles: the text itself
//   holds the id ("4060") and becomes the resource text, "&" kept;
// - QTabBar (also the one inside a QTabWidget), each tab: tabData(i) as a
//   QVariantMap with "tag" -> tab text and "toolTipId" -> tab tool tip;
// - QToolBar, each action: "toolTipId" -> tool tip; "tag" -> text when the
//   tool bar caption switch is on, else the text is emptied (icons only);
// - QTreeView / QTableView (the list views), each column header: the header
//   data of role kResourceTagRole -> header text;
// - QStatusBar, each panel (a child widget): "toolTipId" -> tool tip;
// - buttons, check and option boxes (QAbstractButton) and frames (QGroupBox):
//   "tag" -> text or title, "toolTipId" -> tool tip; any other widget only
//   its tool tip.
// Every control also takes the window's font family (size and style stay).
//
// A step that fails (an id the current language lacks, a property the control
// does not have, a text that is no number) leaves that property as designed
// and the next step runs; nothing is reported.
#include <Qt>

class QWidget;

// The item-data role under which a list view's column header keeps its id.
inline constexpr int kResourceTagRole = Qt::UserRole + 0x7A9;

void LocalizeForm(QWidget* form);
