#pragma once

#include <QStringList>

#include <functional>
#include <span>

#include "support/DevServer.h"
#include "support/Reply.h"

namespace mirea {

/// What a script answers when all is well, as far as a fault needs to know in order to spoil it.
struct Content {
    enum class Shape { Object, Records, Texts };

    Shape shape;
    /// The members that get the longest values.
    QStringList mainKeys;
    /// A script of the development server whose answer has the other members.
    QString source{};
    /// Members, as JSON, that stay sound so that the app reads the others at all.
    QByteArray soundMembers{};

    static const Content UNITS, APPLICATIONS, NEWS, DATES, PERSON, AGENT, CONDITIONS, ESTATES, RECEIPT, IDENTITY,
        VERDICT, VERSIONS;
};

/// One way in which a request can go wrong.
struct Fault {
    /// Faults of one kind must end alike.
    enum Kind { Broken, Unreadable, Null, WrongShape, WronglyTyped, Nested, Many, Long, Refused, Offline, KINDS };

    /// Offline comes last, and its reply is the one to the repeated request.
    static std::span<const Fault> all();

    /// Whether the server can be taken to have done what it was asked.
    bool isAccepted() const { return kind != Broken && kind != Unreadable && kind != Refused; }

    const char* name;
    Kind kind;
    std::function<Reply(const Content&, const DevServer&)> reply;
};

}  // namespace mirea
