#pragma once

#include "screens/AbstractSC.h"

namespace mirea {

/// One news item: its picture, its title and its text, whose web addresses open in the browser.
class News : public AbstractSC {
public:
    /// A stretch of the text: one web address, or what stands between two.
    struct Piece {
        bool operator==(const Piece&) const = default;

        QString text;
        bool isLink = false;
    };

    /// Splits a text at its web addresses. No piece is empty.
    static std::vector<Piece> mySprlitStrReturnLabelAry(const QString& content);

    void dispose() override;

protected:
    void initialize() override;
    void implementsHeaderElements() override;
    void implementsFooterElements() override;

private:
    void allDataLoaded(const NewsItem& item);
};

}  // namespace mirea
