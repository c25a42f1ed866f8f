#include "ui/online/frmVivirozavARiduSearch.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "base/vberror.h"
#include "online/weblistings.h"
#include "online/webrequests.h"
#include "online/webservice.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"

namespace {

const char* const kNoAnswer =
    "Gearvault WS did not respond to your request, perhaps there is a problem with your "
    "internet connection. Please check your internet connection then try again.";

std::string ServiceHostName() {
    return IsPlainWebHost(WebService().GVWSserver) ? WebService().GVWSserver
                                                   : kDefaultWebServiceHost;
}

// An id as the lists keep it: the leading number of its text, rounded half to even, as a
// decimal text (a text without a number gives 0).
std::string IdText(const std::string& id) {
    return std::to_string(ListingIdNumber(id));
}

// The rows of a listing that have a name, into the combo box or list, each with its id: how
// many were added; -1 when the reply is no listing or too long to read (nothing is added then).
template <class Add>
int FillFromListing(const std::string& reply, Add add) {
    if (!IsListing(reply)) return -1;
    PairList pairs;
    try {
        pairs = ParsePairList(reply);
    } catch (const VbError&) {
        return -1;
    }
    int added = 0;
    for (int32_t r = 1; r <= pairs.UBound(); ++r) {
        if (pairs(r).name.empty()) continue;
        add(QString::fromStdString(pairs(r).name), QString::fromStdString(IdText(pairs(r).id)));
        ++added;
    }
    return added;
}

QPixmap ShopLogo() {
    QPixmap logo(150, 44);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1f, 0x4e, 0x79));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(0, 0, 150, 44, 8, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(13);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 150, 44), Qt::AlignCenter, QStringLiteral("Gearvault WS"));
    return logo;
}

}  // namespace

frmVivirozavARiduSearch::frmVivirozavARiduSearch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmVivirozavARiduSearch"));
    setWindowTitle(QStringLiteral("Gearvault WS"));
    resize(7980 / 15, 5880 / 15);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    CaptionLabel1 = new QLabel(
        QStringLiteral("Find what your looking for using Gearvault WS powered tools."), this);
    CaptionLabel0 = new QLabel(this);
    for (QLabel* caption : {CaptionLabel1, CaptionLabel0}) {
        caption->setFont(bold);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    CaptionLabel1->setObjectName(QStringLiteral("CaptionLabel_1"));
    CaptionLabel0->setObjectName(QStringLiteral("CaptionLabel_0"));
    CaptionLabel1->setGeometry(12, 10, 340, 44);
    CaptionLabel0->setGeometry(12, 62, 498, 50);
    GVlogo = new QLabel(this);
    GVlogo->setObjectName(QStringLiteral("GVlogo"));
    GVlogo->setPixmap(ShopLogo());
    GVlogo->setGeometry(366, 14, 150, 44);
    manufLabel12 = new QLabel(QStringLiteral("Manufacturer:"), this);
    manufLabel12->setObjectName(QStringLiteral("manufLabel_12"));
    manufLabel12->setProperty("tag", 2773);
    manufLabel0 = new QLabel(QStringLiteral("Type/Brand/Style:"), this);
    manufLabel0->setObjectName(QStringLiteral("manufLabel_0"));
    Label48_16 = new QLabel(QStringLiteral("Item:"), this);
    Label48_16->setObjectName(QStringLiteral("Label48_16"));
    gvManufList = new QComboBox(this);
    gvManufList->setObjectName(QStringLiteral("gvManufList"));
    gvCategoryList = new QComboBox(this);
    gvCategoryList->setObjectName(QStringLiteral("gvCategoryList"));
    gvModelList = new QListWidget(this);
    gvModelList->setObjectName(QStringLiteral("gvModelList"));
    manufLabel12->setGeometry(12, 120, 240, 18);
    gvManufList->setGeometry(12, 140, 240, 26);
    manufLabel0->setGeometry(270, 120, 240, 18);
    gvCategoryList->setGeometry(270, 140, 240, 26);
    Label48_16->setGeometry(12, 176, 240, 18);
    gvModelList->setGeometry(12, 196, 498, 148);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Stop waiting for the shop's answer"));
    cmdCancel->setGeometry(420, 352, 90, 26);
    cmdCancel->setEnabled(false);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!waiting_) return;
        cancelled_ = true;
        CancelWebWait();
    });
    cmdListAgain = new QPushButton(QStringLiteral("List Again"), this);
    cmdListAgain->setObjectName(QStringLiteral("cmdListAgain"));
    cmdListAgain->setToolTip(QStringLiteral("Ask the shop for its lists again"));
    cmdListAgain->setGeometry(320, 352, 90, 26);
    connect(cmdListAgain, &QPushButton::clicked, this, [this] {
        if (!waiting_) Form_Activate();
    });
    connect(gvManufList, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        if (!filling_) gvManufList_Change();
    });
    connect(gvManufList, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!filling_) gvManufList_Change();
    });
    connect(gvCategoryList, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
        if (!filling_) gvCategoryList_Click();
    });
    Form_Load();
}

void frmVivirozavARiduSearch::Form_Load() {
    CaptionLabel0->setText(QStringLiteral("With your internet connection and an account at ") +
                           QString::fromStdString(ServiceHostName()) +
                           QStringLiteral(" you can get the latest Fixtures, Gel and Gobo images "
                                          "quickly into your design."));
}

bool frmVivirozavARiduSearch::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The lists are asked for when the window is shown, and again only on the user's request
    // (List Again): becoming the active window asks nothing, so that no request starts in the
    // background and holds up another window's request to the service.
    if (event->type() == QEvent::Hide) listedSinceShown_ = false;
    // The window and its frame's sub-window may both report the showing: one listing.
    const bool shown = event->type() == QEvent::Show && !listedSinceShown_;
    if (shown && !inMessage_ && !waiting_ && isVisible()) {
        listedSinceShown_ = true;
        Form_Activate();
    }
    return handled;
}

bool frmVivirozavARiduSearch::Listing(const std::function<std::string()>& send,
                                      std::string& reply) {
    if (waiting_) return false;  // one request at a time
    waiting_ = true;
    cancelled_ = false;
    cmdCancel->setEnabled(true);
    cmdListAgain->setEnabled(false);
    setCursor(Qt::BusyCursor);
    bool ok = true;
    try {
        reply = send();
        ok = !cancelled_;
    } catch (const VbError& error) {
        ok = false;
        inMessage_ = true;
        MsgBox(WebFailureText(error), vbOKOnly | vbExclamation, "Gearvault WS");
        inMessage_ = false;
    }
    unsetCursor();
    cmdCancel->setEnabled(false);
    cmdListAgain->setEnabled(true);
    waiting_ = false;
    return ok;
}

void frmVivirozavARiduSearch::NotAListing(const char* what) {
    inMessage_ = true;
    MsgBox(NotAListingText(what, "with List Again"), vbOKOnly | vbExclamation, "Gearvault WS");
    inMessage_ = false;
}

void frmVivirozavARiduSearch::NoAnswer() {
    inMessage_ = true;
    MsgBox(kNoAnswer, vbOKOnly | vbExclamation, "Gearvault WS");
    inMessage_ = false;
}

void frmVivirozavARiduSearch::Form_Activate() {
    if (WebService().WebPassword.empty()) {
        // Nobody logged in (or no keyring kept the secret): the shop would refuse the lists.
        filling_ = true;
        gvManufList->clear();
        gvCategoryList->clear();
        filling_ = false;
        gvModelList->clear();
        gvModelList->addItem(QStringLiteral(
            "Log in to your account first (Tasks > Cloud Login), then open this window again."));
        return;
    }
    std::string reply;
    if (!Listing(
            [] {
                return GetManufacturerListing(WebService().WebUserName, WebService().WebPassword,
                                              kShopGels);
            },
            reply))
        return;
    filling_ = true;
    gvManufList->clear();
    gvCategoryList->clear();
    gvModelList->clear();
    if (reply.empty()) {
        filling_ = false;
        return NoAnswer();
    }
    const int added = FillFromListing(
        reply, [this](const QString& name, const QString& id) { gvManufList->addItem(name, id); });
    filling_ = false;
    // A reply without a single maker (the shop's refusal of the account, its error page) lists
    // nothing.
    if (added <= 0) return NotAListing("makers");
    filling_ = true;
    gvManufList->setCurrentIndex(0);
    filling_ = false;
    gvManufList_Change();
}

void frmVivirozavARiduSearch::gvManufList_Change() {
    if (gvManufList->currentIndex() < 0) return;
    const std::string manufacturer = gvManufList->currentData().toString().toStdString();
    std::string reply;
    if (!Listing(
            [&] {
                return GetCategoryListing(WebService().WebUserName, WebService().WebPassword,
                                          manufacturer, itemKind_);
            },
            reply))
        return;
    filling_ = true;
    gvCategoryList->clear();
    gvModelList->clear();
    if (reply.empty()) {
        filling_ = false;
        return NoAnswer();
    }
    const int added = FillFromListing(reply, [this](const QString& name, const QString& id) {
        gvCategoryList->addItem(name, id);
    });
    filling_ = false;
    if (added < 0) return NotAListing("categories");
    if (added == 0) return;  // a maker without categories
    filling_ = true;
    gvCategoryList->setCurrentIndex(0);
    filling_ = false;
    gvCategoryList_Click();
}

void frmVivirozavARiduSearch::gvCategoryList_Click() {
    if (gvManufList->currentIndex() < 0 || gvCategoryList->currentIndex() < 0) return;
    const std::string manufacturer = gvManufList->currentData().toString().toStdString();
    const std::string category = gvCategoryList->currentData().toString().toStdString();
    std::string reply;
    if (!Listing(
            [&] {
                return GetItemListing(WebService().WebUserName, WebService().WebPassword,
                                      manufacturer, itemKind_, category);
            },
            reply))
        return;
    gvModelList->clear();
    if (reply.empty()) return NoAnswer();
    const int added = FillFromListing(reply, [this](const QString& name, const QString& id) {
        auto* item = new QListWidgetItem(name, gvModelList);
        item->setData(Qt::UserRole, id);
    });
    if (added < 0) NotAListing("items");
}
