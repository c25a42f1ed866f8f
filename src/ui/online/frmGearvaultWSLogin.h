#pragma once
// The web account's login window: logs in to the online shop's web service, creates a new
// account, or (Ctrl+O in the user name box) logs the current user out. Modal; its caller reads
// WebLogin().WebLoggedIn when it closes. The account's secret goes to the system's keyring,
// never into the settings file. While a request waits, Login and Create New Account are off and
// Cancel stops the wait.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class frmGearvaultWSLogin : public QDialog {
    Q_OBJECT
  public:
    explicit frmGearvaultWSLogin(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdMakeAccount_Click();
    // The key-down of the user name box: Ctrl+O asks to log out.
    void txtUserName_KeyDown(int keyCode, int shift);
    // Login mode while the Create New Account button shows.
    bool InLoginMode() const;
    // True while a request waits for its reply.
    bool Waiting() const { return waiting_; }

    std::vector<QLabel*> lblLabels;  // 0 to 4
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtLastName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdMakeAccount = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void SetMode(bool createAccount, int heightTwips);
    void SetWaiting(bool waiting);
    // The reply of a request, or nothing when the user cancelled the wait.
    bool Request(const std::function<std::string()>& send, std::string& reply);
    void LoginClicked();
    void CreateAccountClicked();
    void ShowProblem(const std::string& text);

    bool waiting_ = false;
    bool cancelled_ = false;
    bool closingByBox_ = false;
};

class frmMain;
struct ProjectPageCommands {
    std::function<void()> createProject;      // the page's "Open new Darvello design file"
    std::function<void()> projectProperties;  // its "Edit"
};
// Registers the online windows with the frame: the login window ("frmGearvaultWSLogin", modal),
// the equipment search window ("frmVivirozavARiduSearch") and the project page
// ("frmProjectPage"), child windows, and the waiting window ("frmWaiting", a window of its own).
// Other windows (the cloud window's Find Gear and account tab) open them by these names through the
// frame, and read WebLogin().WebLoggedIn after the login window.
void RegisterOnlineWindows(frmMain& frame, ProjectPageCommands commands);
// Opens the login window modally (through the frame when there is one); true when the user is
// logged in afterwards.
bool RunWebLogin(QWidget* owner);
