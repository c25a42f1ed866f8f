#pragma once
// The equipment search window: the online shop's manufacturers, the categories of the chosen
// manufacturer and the items of the chosen category, each list asked of the web service with
// the logged-in account. It only shows the lists. The lists are asked for when the window is
// shown and when the user asks (List Again), never merely because it became the active window;
// while a request waits, no other starts.
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmVivirozavARiduSearch : public QWidget {
    Q_OBJECT
  public:
    explicit frmVivirozavARiduSearch(QWidget* parent = nullptr);

    void Form_Load();
    // The window shown, or List Again: the manufacturers again.
    void Form_Activate();
    void gvManufList_Change();
    void gvCategoryList_Click();
    // The item kind of the category and item requests ("fx", "gel", ...); empty unless the
    // window's opener sets it.
    void SetItemKind(std::string kind) { itemKind_ = std::move(kind); }
    bool Waiting() const { return waiting_; }

    QLabel* CaptionLabel0 = nullptr;
    QLabel* CaptionLabel1 = nullptr;
    QLabel* manufLabel12 = nullptr;
    QLabel* manufLabel0 = nullptr;
    QLabel* Label48_16 = nullptr;
    QComboBox* gvManufList = nullptr;
    QComboBox* gvCategoryList = nullptr;
    QListWidget* gvModelList = nullptr;
    QLabel* GVlogo = nullptr;
    // Stops the listing that waits (enabled only then); the lists stay as they were.
    QPushButton* cmdCancel = nullptr;
    // Asks for the lists again (disabled while a request waits).
    QPushButton* cmdListAgain = nullptr;

  protected:
    bool event(QEvent* event) override;

  private:
    // The reply of a listing; false when it failed with an error (reported) or another request
    // waits.
    bool Listing(const std::function<std::string()>& send, std::string& reply);
    void NoAnswer();
    // A reply that is no listing of the list named ("makers", ...): said once.
    void NotAListing(const char* what);

    std::string itemKind_;
    bool waiting_ = false;
    bool cancelled_ = false;
    bool filling_ = false;  // lists being filled: their change events do not ask again
    bool inMessage_ = false;
    bool listedSinceShown_ = false;
};
