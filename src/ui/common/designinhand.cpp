#include "ui/common/designinhand.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <vector>

#include "storage/storagewiring.h"
#include "ui/common/formhelpers.h"

DesignInHandFollower::DesignInHandFollower() {
    StorageHooks().designOpened = ShowDesignInHandInEveryWindow;
}

void ShowDesignInHandInEveryWindow() {
    // A refill may open or close windows: the followers are listed first, and one that has
    // gone meanwhile is passed over.
    std::vector<QPointer<QWidget>> followers;
    for (QWidget* widget : QApplication::allWidgets())
        if (dynamic_cast<DesignInHandFollower*>(widget) != nullptr) followers.emplace_back(widget);
    for (const QPointer<QWidget>& widget : followers) {
        if (!widget) continue;
        try {
            dynamic_cast<DesignInHandFollower&>(*widget).ShowDesignInHand();
        } catch (const std::exception& error) {
            ReportEventError(error);
        }
    }
}
