#include "ui/qt/ui_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

QMessageBox::StandardButton ToStandardButton(VbMsgBoxResult result) {
    switch (result) {
        case vbOK:
            return QMessageBox::Ok;
        case vbCancel:
            return QMessageBox::Cancel;
        case vbAbort:
            return QMessageBox::Abort;
        case vbRetry:
            return QMessageBox::Retry;
        case vbIgnore:
            return QMessageBox::Ignore;
        case vbYes:
            return QMessageBox::Yes;
        case vbNo:
            return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon ToQtIcon(int32_t icon) {
    switch (icon) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// A message box that, like the program's own, cannot be dismissed with Esc or
// its close button when its button set offers no answer for that.
class ProgramMessageBox : public QMessageBox {
  public:
    ProgramMessageBox(bool dismissable, QWidget* parent)
        : QMessageBox(parent), dismissable_(dismissable) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!dismissable_ && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (!dismissable_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    bool dismissable_;
};

QWidget* DialogParent() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    // A window kept above the others (the splash screen while the program starts) would hide a
    // box of no window: the box opens as that window's own.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() &&
            top->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return top;
    return nullptr;
}

// A box of a window kept above the others is kept above them too, over its window: a window
// manager stacks it with the ordinary windows otherwise, under its own window.
void KeepAboveItsWindow(QWidget* box) {
    const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// "*.ovd; *.ovB" -> {"*.ovd", "*.ovB"}
QStringList SplitPatterns(const QString& patterns) {
    QStringList out;
    for (const QString& p : patterns.split(QRegularExpression("[;,\\s]+"), Qt::SkipEmptyParts))
        out << p;
    return out;
}

// The most of a message that its box shows: a box sizes itself to its text, so that a file's
// value quoted whole (a name of a hundred thousand letters) or a long list would make it taller
// than any screen, with its buttons out of reach. Its details show more, in lines short enough
// to lay out at once (a line of letters with no space between them takes a time that grows
// with the square of its length).
// The height a box takes beside its text: the caption, the margins, the buttons and the note
// that the message goes on in the details.
constexpr int kBoxRoomBesideText = 220;
constexpr qsizetype kDetailLines = 5000;
constexpr qsizetype kDetailLineChars = 1000;

// The first `most` lines of text, each cut after `lineChars` characters with an ellipsis, while
// they stay within `chars` characters; true in `cut` when anything was left out.
QString FirstLines(const QString& text, qsizetype most, qsizetype lineChars, qsizetype chars,
                   bool& cut) {
    QString kept;
    qsizetype lines = 0;
    cut = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool longLine = line.size() > lineChars;
        const QString part = longLine ? line.left(lineChars) + QChar(0x2026) : line;
        if (lines == most || kept.size() + part.size() > chars) {
            cut = true;
            break;
        }
        if (lines > 0) kept += QLatin1Char('\n');
        kept += part;
        cut = cut || longLine;
        ++lines;
    }
    return kept;
}

// The part of a message its box shows on a screen of the work area `area`: its lines as the box
// wraps them, at about half the screen's width, while they fit the screen's height; a word wider
// than the screen is cut at its edge. True in `cut` when anything was left out.
QString ShownOnScreen(const QString& text, const QFont& font, const QRect& area, bool& cut) {
    const QFontMetrics metrics(font);
    const int wrap = std::clamp(area.width() / 2, 200, 500);
    // A word is as wide as the box grows for it, the screen's width less its margins at most.
    const int widest = std::max(wrap, area.width() - 100);
    const int spacing = std::max(1, metrics.lineSpacing());
    const int room = std::max(area.height() - kBoxRoomBesideText, 5 * spacing);
    const qsizetype wordChars =
        std::max(10, widest / std::max(1, metrics.horizontalAdvance(QLatin1Char('M'))));
    // A line longer than the screen could hold with its narrowest letters is cut there: nothing
    // beyond it would show.
    const qsizetype lineChars =
        static_cast<qsizetype>(room / spacing + 1) *
        (wrap / std::max(1, metrics.horizontalAdvance(QLatin1Char('i'))) + 1);
    const auto heightOf = [&](const QString& part) {
        return part.isEmpty()
                   ? spacing
                   : metrics.boundingRect(QRect(0, 0, wrap, 1 << 30), Qt::TextWordWrap, part)
                         .height();
    };
    QString kept;
    int height = 0;
    cut = false;
    bool first = true;
    for (QString line : text.split(QLatin1Char('\n'))) {
        bool lineCut = line.size() > lineChars;
        if (lineCut) line.truncate(lineChars);
        qsizetype run = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            run = line[i].isSpace() ? 0 : run + 1;
            if (run > wordChars) {
                line.truncate(i);
                lineCut = true;
                break;
            }
        }
        if (lineCut) line += QChar(0x2026);
        int lineHeight = heightOf(line);
        if (height + lineHeight > room) {
            // The start of the line that still fits, found by halving.
            qsizetype fits = 0, over = line.size();
            while (over - fits > 1) {
                const qsizetype middle = (fits + over) / 2;
                if (height + heightOf(line.left(middle) + QChar(0x2026)) <= room)
                    fits = middle;
                else
                    over = middle;
            }
            if (fits > 0) {
                if (!first) kept += QLatin1Char('\n');
                kept += line.left(fits) + QChar(0x2026);
            }
            cut = true;
            break;
        }
        if (!first) kept += QLatin1Char('\n');
        kept += line;
        height += lineHeight;
        cut = cut || lineCut;
        first = false;
    }
    return kept;
}

// A line of a message that names a file or a web address and nothing else: a path from the root
// or the home folder, a drive's path, or an address with its scheme.
bool IsAddressLine(const QString& line) {
    static const QRegularExpression address(
        QStringLiteral("^(/|~/|[A-Za-z]:[\\\\/]|[A-Za-z][A-Za-z0-9+.-]*://)"));
    return address.match(line.trimmed()).hasMatch();
}

// Keeps each file's path or web address that stands on a line of its own whole, on one line:
// the box grows wide enough for it (the box wraps the rest of its text, and would break a long
// path at its slashes and spaces), within the width the box gives its text on this screen.
void KeepAddressLinesWhole(QMessageBox& box, const QRect& area) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        if (IsAddressLine(line))
            widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()) + 2);
    if (widest == 0) return;
    // The widest the box grows (as the toolkit sizes it), less its icon and margins.
    const int boxLimit = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
    constexpr int kIconAndMargins = 120;
    label->setMinimumWidth(std::min(widest, std::max(0, boxLimit - kIconAndMargins)));
}
}  // namespace

QString QtPromptText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            const char other = c == '\n' ? '\r' : '\n';
            if (i + 1 < text.size() && text[i + 1] == other) ++i;
            out += '\n';
        } else {
            out += c;
        }
    }
    return ToQString(out);
}

std::unique_ptr<QMessageBox> CreateQtMessageBox(const MessageBoxRequest& request, QWidget* parent) {
    const bool dismissable = MessageBoxEscapeResult(request.buttons) != 0;
    auto box = std::make_unique<ProgramMessageBox>(dismissable, parent);
    box->setWindowTitle(ToQString(request.title));
    box->setTextFormat(Qt::PlainText);
    const QString text = QtPromptText(request.prompt);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    bool cut = false;
    const QString shown = ShownOnScreen(text, box->font(), area, cut);
    if (!cut) {
        box->setText(text);
    } else {
        box->setText(shown + QStringLiteral("\n\nThe message is longer than the screen: choose "
                                            "Show Details to read more of it."));
        bool detailCut = false;
        box->setDetailedText(FirstLines(text, kDetailLines, kDetailLineChars,
                                        kDetailLines * (kDetailLineChars + 1), detailCut));
    }
    KeepAddressLinesWhole(*box, area);
    // A question shows the question mark, never the stop sign: the stop sign is for errors.
    const auto set = MessageBoxButtonSet(request.buttons);
    const bool question = std::find(set.begin(), set.end(), vbYes) != set.end();
    const int32_t icon = MessageBoxIcon(request.buttons);
    box->setIcon(ToQtIcon(question && icon == vbCritical ? vbQuestion : icon));
    box->setWindowModality(Qt::ApplicationModal);
    for (VbMsgBoxResult result : MessageBoxButtonSet(request.buttons))
        box->addButton(ToStandardButton(result));
    box->setDefaultButton(ToStandardButton(MessageBoxDefaultResult(request.buttons)));
    if (dismissable) {
        const auto escape = static_cast<VbMsgBoxResult>(MessageBoxEscapeResult(request.buttons));
        box->setEscapeButton(box->button(ToStandardButton(escape)));
    } else {
        box->setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    // The box sizes itself to its text and buttons (laid out afresh as they are set); a row as
    // wide as the caption needs keeps the caption whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(box->windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

VbMsgBoxResult QtMessageBoxAnswer(const QMessageBox& box, int32_t buttons) {
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (VbMsgBoxResult result : MessageBoxButtonSet(buttons))
        if (ToStandardButton(result) == clicked) return result;
    // Closed some other way (the application quitting, say): the answer of Esc,
    // or the default button when the box has none.
    const int16_t escape = MessageBoxEscapeResult(buttons);
    return escape != 0 ? static_cast<VbMsgBoxResult>(escape) : MessageBoxDefaultResult(buttons);
}

int CaptionWidth(const QString& caption) {
    // The window menu's icon, the minimise, maximise and close buttons and the margins.
    constexpr int kTitleBarRoom = 140;
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarRoom;
}

void FitCaption(QWidget* window) {
    if (!window || window->windowTitle().isEmpty()) return;
    const int needed = CaptionWidth(window->windowTitle());
    if (window->minimumWidth() < needed) window->setMinimumWidth(needed);
    if (window->width() < needed) window->resize(needed, window->height());
}

std::unique_ptr<QInputDialog> CreateQtInputDialog(const InputBoxRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(ToQString(request.title));

    dialog->setLabelText(QtPromptText(request.prompt));
    dialog->setTextValue(ToQString(request.defaultText));
    dialog->setWindowModality(Qt::ApplicationModal);
    // The dialog lays itself out when first measured; a row as wide as the caption needs keeps
    // the caption whole.
    (void)dialog->sizeHint();
    if (QLayout* layout = dialog->layout())
        layout->addItem(new QSpacerItem(CaptionWidth(dialog->windowTitle()), 0,
                                        QSizePolicy::Minimum, QSizePolicy::Fixed));
    return dialog;
}

QStringList QtFileDialogFilters(std::string_view filter) {
    const QStringList parts = ToQString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QStringList patterns = SplitPatterns(parts[i + 1]);
        if (patterns.isEmpty()) continue;
        QStringList qtPatterns;
        for (const QString& p : patterns) qtPatterns << (p == "*.*" ? QString("*") : p);
        // A description that already ends with its own patterns in brackets
        // ("Design files (*.ovd)") gets them replaced, not repeated.
        static const QRegularExpression trailingGroup(R"(\s*\(([^()]*)\)$)");
        const QRegularExpressionMatch m = trailingGroup.match(description);
        if (m.hasMatch() && SplitPatterns(m.captured(1)) == patterns)
            description.truncate(m.capturedStart());
        filters << QString("%1 (%2)").arg(description, qtPatterns.join(' '));
    }
    return filters;
}

void ConfigureQtFileDialog(QFileDialog& dialog, PromptKind kind, const FileDialogOptions& options) {
    if (!options.title.empty()) dialog.setWindowTitle(ToQString(options.title));
    if (!options.initialFolder.empty()) dialog.setDirectory(ToQString(options.initialFolder));
    dialog.setWindowModality(Qt::ApplicationModal);

    if (kind == PromptKind::Folder) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        return;
    }
    if (kind == PromptKind::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite,
                         (options.flags & cdlOFNOverwritePrompt) == 0);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((options.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                                 : QFileDialog::AnyFile);
    }
    const QStringList filters = QtFileDialogFilters(options.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const qsizetype index = options.filterIndex - 1;
        dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
    }
    QString suffix = ToQString(options.defaultExt);
    while (suffix.startsWith('.')) suffix.remove(0, 1);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    // A file name that is a pattern ("*.ovd") only restates the filter.
    const QString fileName = ToQString(options.fileName);
    if (!fileName.isEmpty() && !fileName.contains('*') && !fileName.contains('?'))
        dialog.selectFile(fileName);
}

FileDialogAnswer QtFileDialogAnswer(const QFileDialog& dialog) {
    FileDialogAnswer answer;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return answer;
    answer.path = ToStdString(QDir::toNativeSeparators(files.front()));
    const qsizetype index = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    answer.filterIndex = index >= 0 ? static_cast<int32_t>(index + 1) : 0;
    return answer;
}

VbMsgBoxResult QtUserInterface::ShowMessageBox(const MessageBoxRequest& request) {
    auto box = CreateQtMessageBox(request, DialogParent());
    KeepAboveItsWindow(box.get());
    box->exec();
    return QtMessageBoxAnswer(*box, request.buttons);
}

InputBoxAnswer QtUserInterface::ShowInputBox(const InputBoxRequest& request) {
    auto dialog = CreateQtInputDialog(request, DialogParent());
    KeepAboveItsWindow(dialog.get());
    if (dialog->exec() != QDialog::Accepted) return {{}, true};
    return {ToStdString(dialog->textValue()), false};
}

FileDialogAnswer QtUserInterface::ShowFileDialog(PromptKind kind,
                                                 const FileDialogOptions& options) {
    QFileDialog dialog(DialogParent());
    KeepAboveItsWindow(&dialog);
    ConfigureQtFileDialog(dialog, kind, options);
    if (dialog.exec() != QDialog::Accepted) return {};
    FileDialogAnswer answer = QtFileDialogAnswer(dialog);
    if (kind == PromptKind::Folder) answer.filterIndex = 0;
    return answer;
}

void QtUserInterface::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void QtUserInterface::ShowBusyPointer(bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
