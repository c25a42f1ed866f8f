/*
 * Shows the cloud login dialog, sends a login or an account creation to the web service and takes
 * over the resulting login state. One window serves three layouts: login, account creation, and
 * login after the service said the account exists. SetMode arranges them, and the OK button acts
 * on the mode SetMode left behind. Both requests go through Request, which locks the inputs while
 * it waits and tells the caller whether there is a reply worth reading. Cancelling closes the
 * dialog and ends a waiting request. RunWebLogin opens the dialog and reports whether somebody is
 * logged in afterwards.
 */
#include "ui/online/frmGearvaultWSLogin.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "base/vberror.h"
#include "base/vbstrings.h"
#include "online/weblistings.h"
#include "online/weblogin.h"
#include "online/webrequests.h"
#include "online/webservice.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"
#include "shell/settings.h"
#include "ui/online/frmProjectPage.h"
#include "ui/online/frmVivirozavARiduSearch.h"
#include "ui/online/frmWaiting.h"
#include "ui/shell/frmMain.h"

namespace {

// The three heights below are in twips and are divided by this to give pixels: 3450 becomes 230,
// 4300 becomes 286 (the division drops the fraction) and 4800 becomes 320. The width is in pixels
// already.
constexpr int kTwips = 15;
constexpr int kWidth = 450;
constexpr int kLoginHeight = 3450;
constexpr int kCreateHeight = 4300;
constexpr int kExistsHeight = 4800;
// Rows of labels and boxes under the instruction text.
constexpr int kFirstRowY = 92;
constexpr int kRowStep = 30;

// The parent owns the button. The disabled rule in the style is needed because a fixed background
// would otherwise hide that the button is locked during a request.
QPushButton* ColouredButton(QWidget* parent, const char* name, const QString& text,
                            const QString& colour, bool bold) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: 1px "
                       "solid #555; border-radius: 3px; padding: 3px 10px; "
                       "font-weight: %2; }"
                       "QPushButton:disabled { background: #b8b8b8; }")
            .arg(colour, bold ? QStringLiteral("bold") : QStringLiteral("normal")));
    return button;
}

}  // namespace

frmGearvaultWSLogin::frmGearvaultWSLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGearvaultWSLogin"));
    setWindowTitle(QStringLiteral("Darvello cloud login"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet(
        QStringLiteral("frmGearvaultWSLogin { background: qlineargradient(x1:0, y1:0, "
                       "x2:0, y2:1, stop:0 #eef3f8, stop:1 #d5e0ec); }"));
    // The order matters, since the rest of the code picks labels by index: 2 is the instruction
    // text, while 0, 1, 3 and 4 head the rows of boxes from top to bottom.
    const char* texts[] = {"User Name:", "&Password:", "", "Last Name", "&Password:"};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromLatin1(texts[i]), this);
        label->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
        lblLabels.push_back(label);
    }
    QFont instruction = lblLabels[2]->font();
    instruction.setPointSizeF(9.75);
    lblLabels[2]->setFont(instruction);
    lblLabels[2]->setWordWrap(true);
    lblLabels[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    txtUserName = box("txtUserName");
    txtPassword = box("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtFirstName = box("txtFirstName");
    txtLastName = box("txtLastName");
    lblLabels[1]->setBuddy(txtPassword);
    lblLabels[4]->setBuddy(txtPassword);
    // Lets eventFilter see the box's key presses first, for the Ctrl+O logout.
    txtUserName->installEventFilter(this);
    cmdOK =
        ColouredButton(this, "cmdOK", QStringLiteral("Login"), QStringLiteral("#2e8b3a"), false);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdMakeAccount = ColouredButton(this, "cmdMakeAccount", QStringLiteral("Create New Account"),
                                    QStringLiteral("#e07b1a"), true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdMakeAccount, &QPushButton::clicked, this, [this] { cmdMakeAccount_Click(); });
    // Comes last because it fills and places the controls created above.
    Form_Load();
}

// The instruction text is set before SetMode, which measures it to decide where the rows start and
// how tall the window becomes.
void frmGearvaultWSLogin::Form_Load() {
    std::string instruction = WebLoginInstructionText();
    // Without a keyring the password is asked for at every start: say why.
    if (!WebLogin().keyringProblem.empty())
        instruction += "\n" + KeyringProblemText(WebLogin().keyringProblem);
    lblLabels[2]->setText(QString::fromStdString(instruction));
    txtUserName->setText(QString::fromStdString(WebService().WebUserName));
    txtPassword->clear();
    SetMode(false, kLoginHeight);
}

// The mode has no field of its own: the visibility of the Create button, set by SetMode, is the
// mode. isHidden is used because isVisible is also false while the dialog itself is not yet shown.
bool frmGearvaultWSLogin::InLoginMode() const {
    return !cmdMakeAccount->isHidden();
}

// Lays out the window for a mode. createAccount decides what OK does; the height also selects the
// rows, as kExistsHeight shows all four while staying in login mode. The contents of the boxes are
// left alone, so typed text survives a change of mode.
void frmGearvaultWSLogin::SetMode(bool createAccount, int heightTwips) {
    // A longer instruction (the keyring's note) moves the rows down and makes the window taller.
    const int textHeight = std::max(78, lblLabels[2]->heightForWidth(kWidth - 24));
    lblLabels[2]->setGeometry(12, 8, kWidth - 24, textHeight);
    // A text of up to 78 pixels keeps the first row at 92. One of 110 pixels moves it to 8 + 110 +
    // 6 = 124, and the login window grows by the same 32 pixels, from 230 to 262.
    const int firstRow = std::max(kFirstRowY, 8 + textHeight + 6);
    const int height = heightTwips / kTwips + (firstRow - kFirstRowY);
    setFixedSize(kWidth, height);
    const int labelX = 20, boxX = 140, boxW = kWidth - boxX - 24;
    const auto row = [&](int r) { return firstRow + r * kRowStep; };
    cmdMakeAccount->setVisible(!createAccount);
    lblLabels[0]->setText(createAccount ? QStringLiteral("Email Address")
                                        : QStringLiteral("User Name:"));
    lblLabels[1]->setText(createAccount ? QStringLiteral("First Name")
                                        : QStringLiteral("&Password:"));
    lblLabels[1]->setBuddy(createAccount ? txtFirstName : txtPassword);
    const bool fourRows = createAccount || heightTwips == kExistsHeight;
    lblLabels[3]->setVisible(fourRows);
    lblLabels[4]->setVisible(fourRows);
    txtFirstName->setVisible(fourRows);
    txtLastName->setVisible(fourRows);
    if (fourRows && !createAccount) {
        // Back in login mode after "exists": the account's rows stay, the e-mail address is
        // the user name.
        lblLabels[0]->setText(QStringLiteral("Email Address"));
        lblLabels[1]->setText(QStringLiteral("First Name"));
        lblLabels[1]->setBuddy(txtFirstName);
    }
    for (int r = 0; r < 4; ++r) {
        // Rows 0 to 3 use labels 0, 1, 3 and 4, skipping the instruction label. With two rows the
        // last two labels are placed as well, but they are hidden.
        QLabel* label = lblLabels[static_cast<size_t>(r == 0 ? 0 : r == 1 ? 1 : r == 2 ? 3 : 4)];
        label->setGeometry(labelX, row(r) + 3, boxX - labelX - 6, 20);
    }
    txtUserName->setGeometry(boxX, row(0), boxW, 24);
    // The password box moves: it is in the fourth row when the name boxes show, otherwise in the
    // second.
    if (fourRows) {
        txtFirstName->setGeometry(boxX, row(1), boxW, 24);
        txtLastName->setGeometry(boxX, row(2), boxW, 24);
        txtPassword->setGeometry(boxX, row(3), boxW, 24);
    } else {
        txtPassword->setGeometry(boxX, row(1), boxW, 24);
    }
    const int buttonsY = height - 40;
    cmdMakeAccount->setGeometry(20, buttonsY, 170, 28);
    cmdOK->setGeometry(kWidth - 210, buttonsY, 90, 28);
    cmdCancel->setGeometry(kWidth - 110, buttonsY, 90, 28);
}

void frmGearvaultWSLogin::cmdMakeAccount_Click() {
    if (waiting_) return;
    SetMode(true, kCreateHeight);
}

// Cancel stays enabled, as it is the way to stop the wait.
void frmGearvaultWSLogin::SetWaiting(bool waiting) {
    waiting_ = waiting;
    cmdOK->setEnabled(!waiting);
    cmdMakeAccount->setEnabled(!waiting);
    txtUserName->setReadOnly(waiting);
    txtPassword->setReadOnly(waiting);
}

// Runs send and stores its answer in reply. True means the caller may read the reply; false means
// it must simply return, because the failure has been shown or the user has cancelled. An answer
// that still arrives after a cancel is dropped.
bool frmGearvaultWSLogin::Request(const std::function<std::string()>& send, std::string& reply) {
    cancelled_ = false;
    SetWaiting(true);
    lblLabels[2]->setText(QStringLiteral("Waiting for %1 ... (Cancel stops waiting)")
                              .arg(QString::fromStdString(WebService().GVWSserver)));
    try {
        reply = send();
    } catch (const VbError& error) {
        // Unlocks the controls before the problem is shown, so that the user can correct the input
        // and try again.
        SetWaiting(false);
        // A cancelled wait may end as an error too; the user asked for it, so no message appears.
        if (cancelled_) return false;
        ShowProblem(WebFailureText(error));
        return false;
    }
    SetWaiting(false);
    return !cancelled_;
}

// The text goes into the instruction label as well, so it can still be read once the message box
// is closed.
void frmGearvaultWSLogin::ShowProblem(const std::string& text) {
    lblLabels[2]->setText(QString::fromStdString(text));
    MsgBox(text, vbOKOnly | vbExclamation, "Darvello cloud login");
    if (txtUserName->isVisible() && txtUserName->isEnabled()) txtUserName->setFocus();
}

void frmGearvaultWSLogin::cmdOK_Click() {
    if (waiting_) return;  // one request at a time
    if (InLoginMode())
        LoginClicked();
    else
        CreateAccountClicked();
}

// The user name is trimmed and that same form is checked and taken over; the password is sent
// exactly as typed. A refused login leaves the dialog open for another try.
void frmGearvaultWSLogin::LoginClicked() {
    const std::string user = vb::Trim(txtUserName->text().toStdString());
    const std::string password = txtPassword->text().toStdString();
    std::string replyText;
    if (!Request([&] { return VerifyWebAccount(user, password); }, replyText)) return;
    const WebLoginReply reply = ReadWebLoginReply(replyText);
    if (!reply.accepted) return ShowProblem(WebLoginFailureText(reply, false));
    AcceptWebLogin(user, reply);
    SaveSettings();
    // A keyring problem does not undo the login: it is reported for information and the dialog
    // still ends as accepted.
    if (!WebLogin().keyringProblem.empty())
        MsgBox(KeyringProblemText(WebLogin().keyringProblem), vbOKOnly | vbInformation,
               "Darvello cloud login");
    accept();
}

// Has three outcomes: an accepted account is logged in at once, an existing one switches the
// dialog back to login, and any other refusal is shown with the boxes left as they are.
void frmGearvaultWSLogin::CreateAccountClicked() {
    const std::string user = txtUserName->text().toStdString();
    const std::string password = txtPassword->text().toStdString();
    const std::string first = txtFirstName->text().toStdString();
    const std::string last = txtLastName->text().toStdString();
    std::string replyText;
    if (!Request([&] { return CreateWebAccount(user, password, first, last); }, replyText)) return;
    const WebLoginReply reply = ReadWebLoginReply(replyText);
    if (reply.accepted) {
        AcceptWebLogin(user, reply);
        SaveSettings();
        if (!WebLogin().keyringProblem.empty())
            MsgBox(KeyringProblemText(WebLogin().keyringProblem), vbOKOnly | vbInformation,
                   "Darvello cloud login");
        accept();
        return;
    }
    // Matches the word anywhere in the message, in lower case only. The service's wording
    // therefore decides whether the user is offered a login or just sees a failure.
    if (reply.message.find("exists") != std::string::npos) {
        // The account is there already: back to login mode with the same boxes.
        SetMode(false, kExistsHeight);
        // Set after the switch of mode. Pressing Login now sends the address and password still in
        // their boxes; the first and last name are not used.
        lblLabels[2]->setText(
            QString::fromStdString(reply.message + ", Press Login to use existing account."));
        return;
    }
    ShowProblem(WebLoginFailureText(reply, true) + " Please try again.");
}

void frmGearvaultWSLogin::cmdCancel_Click() {
    reject();
}

// Cancel, Esc and the close box all end here. cancelled_ is set before the wait is stopped, so
// Request finds it set however send ends.
void frmGearvaultWSLogin::reject() {
    if (waiting_) {
        cancelled_ = true;
        CancelWebWait();
    }
    // Cancel (or Esc) logs nobody in; the close box leaves the login state as it was.
    if (!closingByBox_) WebLogin().WebLoggedIn = false;
    QDialog::reject();
}

void frmGearvaultWSLogin::closeEvent(QCloseEvent* event) {
    // The base class calls reject() within closeEvent, so the flag has to be up during that call.
    // It is cleared afterwards so that a later Cancel or Esc on the same dialog is not taken for
    // the close box.
    closingByBox_ = true;
    QDialog::closeEvent(event);  // rejects, which stops a waiting request
    closingByBox_ = false;
}

// Code 79 is the O key and shift 2 means Ctrl alone: Ctrl+Shift+O arrives as 3 and is ignored.
// After a confirmed logout the changed state is saved and the dialog stays open.
void frmGearvaultWSLogin::txtUserName_KeyDown(int keyCode, int shift) {
    if (keyCode != 79 || shift != 2 || waiting_) return;
    if (MsgBox("Do you want to logout with the current user?", vbYesNo | vbQuestion, "Logout") !=
        vbYes)
        return;
    MsgBox("logout", vbOKOnly);
    LogOutWebAccount();
    SaveSettings();
}

bool frmGearvaultWSLogin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtUserName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Builds the modifier mask the key handler expects: Shift adds 1, Ctrl 2 and Alt 4.
        int shift = 0;
        if (key->modifiers() & Qt::ShiftModifier) shift |= 1;
        if (key->modifiers() & Qt::ControlModifier) shift |= 2;
        if (key->modifiers() & Qt::AltModifier) shift |= 4;
        if (key->key() == Qt::Key_O) {
            txtUserName_KeyDown(79, shift);
            // Ctrl+O is swallowed even when the handler did nothing, so the text box never acts on
            // it. Other keys go on as usual.
            if (shift == 2) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Uses the frame's registered window when there is one, otherwise a dialog of its own. The result
// is the login state, not how the dialog ended: a user who was already logged in and uses the
// close box still gives true, while Cancel gives false.
bool RunWebLogin(QWidget* owner) {
    if (frmMain* frame = MainFrame();
        frame && frame->HasWindow(QStringLiteral("frmGearvaultWSLogin"))) {
        frame->ShowOwnedWindow(QStringLiteral("frmGearvaultWSLogin"), true);
    } else {
        frmGearvaultWSLogin login(owner);
        login.exec();
    }
    return WebLogin().WebLoggedIn;
}

// Hands the frame a function for each window, which creates it when called. The project page's
// function keeps its own copy of commands, since the parameter is gone once this returns.
void RegisterOnlineWindows(frmMain& frame, ProjectPageCommands commands) {
    frame.RegisterWindow(
        QStringLiteral("frmWaiting"), [](frmMain&) { return new frmWaiting(); }, false);
    frame.RegisterWindow(
        QStringLiteral("frmGearvaultWSLogin"), [](frmMain&) { return new frmGearvaultWSLogin(); },
        false);
    frame.RegisterWindow(
        QStringLiteral("frmVivirozavARiduSearch"),
        [](frmMain&) { return new frmVivirozavARiduSearch(); }, true);
    frame.RegisterWindow(
        QStringLiteral("frmProjectPage"),
        [commands](frmMain&) {
            return new frmProjectPage({commands.createProject, commands.projectProperties});
        },
        true);
}
