#pragma once

#include "kit/controls/Label.h"
#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// The white cover that takes every touch while a request runs. There is one, whichever controller shows it.
class LoadingOverlay : public LayoutGroup {
public:
    /// Shows it on top of everything but the pop-ups.
    static void display() { display("ただいま通信中です・・・"); }
    /// The same, saying that the app cannot go on for now.
    static void displaySuspended() { display("申し訳ございません。ただいま調整中です..."); }
    static void hide();

    LoadingOverlay();

private:
    static void display(const QString& text);

    static inline QPointer<LoadingOverlay> _instance;

    Label* _loadingLabel = nullptr;
};

}  // namespace mirea
