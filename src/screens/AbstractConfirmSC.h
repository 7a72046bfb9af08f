#pragma once

#include "screens/AbstractSC.h"
#include "screens/ServerExchange.h"
#include "screens/widgets/DoubleTapGuard.h"

namespace mirea {

/// The base of the three review screens. Its send button posts what the screen shows, and a good answer leads to the
/// done screen. Its back button returns to the form, which rebuilds itself from the record that it left.
class AbstractConfirmSC : public AbstractSC {
protected:
    struct Request {
        Endpoint endpoint;
        /// Without `uuid`.
        Record fields;
    };

    /// `thanksEvent` pushes the done screen.
    explicit AbstractConfirmSC(std::string_view thanksEvent) : _thanksEvent(thanksEvent) {}

    void implementsFooterElements() override;
    void button_triggerdHandeler(const Event& event) override;

    virtual Request request() const = 0;

    /// Shows the title over the red note that `subject` ("申込み" or "登録") is not complete yet.
    void setReviewTitle(std::string_view titleStyleName, const QString& title, const QString& subject);

private:
    std::string_view _thanksEvent;
    ServerExchange _exchange{*this};
    DoubleTapGuard _doubleTapGuard;
};

}  // namespace mirea
